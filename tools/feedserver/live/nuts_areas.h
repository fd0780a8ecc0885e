// The outlines of the NUTS regions, for placing warnings that name their
// areas by NUTS code ("NUTS3" FR718) and draw no polygon. Pelu ships no such
// table (the boundaries' licence does not allow it): whoever installs the
// service makes one with tools/nuts_areas/make_nuts_areas.py and names it with
// the nuts-areas option. It is read at the first code asked about.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace feedserver::live {

class NutsAreas {
  public:
    // Nothing is read until the first lookup; a missing table places nothing.
    explicit NutsAreas(std::string path);
    ~NutsAreas();
    NutsAreas(const NutsAreas&) = delete;
    NutsAreas& operator=(const NutsAreas&) = delete;

    // Whether the point lies in the region a geocode names (valueName
    // "NUTS3", "NUTS2", ...; a code of level 0 to 2 is every region of level
    // 3 whose code begins with it). Nothing when the geocode is not a NUTS
    // code or the table has no region of that code.
    std::optional<bool> contains(std::string_view value_name, std::string_view value, double lat,
                                 double lon) const;

    // Once, after a lookup found the table missing or empty: the words for
    // that request's log line. Empty otherwise.
    std::string missing_note();

  private:
    struct Table;
    const Table& table() const;

    std::string path_;
    mutable std::once_flag read_;
    mutable std::unique_ptr<Table> table_;
    mutable std::atomic<bool> missing_{false};
    std::atomic<bool> told_{false};
};

// data/nuts_areas.txt in the support folder: beside the running executable
// in the build tree, share/pelu when installed. Where an installer puts the
// table when the nuts-areas option names none.
std::string default_nuts_areas_path();

} // namespace feedserver::live
