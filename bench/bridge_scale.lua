-- wrk's request script for bench/bridge_scale.sh: every thread walks the
-- desktops' requests (one path a line in the file given after "--") from its
-- own starting point, and the run ends with one line of figures.
local paths = {}

function init(args)
  for line in io.lines(args[1]) do
    paths[#paths + 1] = line
  end
  next_index = (tonumber(wrk.thread:get("id")) * 7919) % #paths + 1
end

function setup(thread)
  thread_count = (thread_count or 0) + 1
  thread:set("id", thread_count)
end

function request()
  local path = paths[next_index]
  next_index = next_index % #paths + 1
  return wrk.format("GET", path)
end

function done(summary, latency, requests)
  local e = summary.errors
  io.write(string.format("wrk requests=%d seconds=%.3f p50_us=%d p99_us=%d " ..
                         "errors=%d status_errors=%d timeouts=%d\n",
                         summary.requests, summary.duration / 1e6,
                         latency:percentile(50), latency:percentile(99),
                         e.connect + e.read + e.write + e.timeout, e.status, e.timeout))
end
