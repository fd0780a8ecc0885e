// Percent-encoding: every byte that is not unreserved (letters, digits and
// "-._~") and not named as kept becomes "%XX", so a value inside a request
// address cannot add a query parameter, a fragment or a path part of its own.
// The program's requests and links, the data service's upstream requests and
// the texts of the saved panel states encode alike.
#pragma once

#include <string>
#include <string_view>

// "%XX" (upper-case hex) for every byte of `text` that is not unreserved;
// `keep` names bytes that stay as they are ("+" stands for a blank in a
// search). UTF-8 leaves byte by byte: "Köln" is "K%C3%B6ln".
std::string Url_encode(std::string_view text, std::string_view keep = "");
// The text of a percent-encoded value again ("%27" back to "'"); a "%" not
// followed by two hex digits stays as it is.
std::string Url_decode(std::string_view text);
