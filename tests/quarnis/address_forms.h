// Forms of a service's address, with what Quarnis makes of each and what the query scripts' HTTP
// library (requests and urllib3, as Debian 12's python3 has them: urllib3 1.26) does with it, as
// tests/quarnis/address_reading.py asked it: every address Quarnis takes is one the library takes
// and sends to the service's path; Quarnis refuses more than the library does only where the
// library would send the request elsewhere than the address seems to say. "{port}" stands for a
// port of five digits (the stand-in's, or 18831).
#pragma once
#include <string>

struct AddressForm {
    const char* address;
    const char* problem; // the start of SettingValueProblem's clause; "" when taken
    const char* port;    // the port the library reads ("-": none written, the scheme's)
    const char* library; // "taken" or "refused": the first word of address_reading.py's line
};

inline const AddressForm kAddressForms[] = {
    {"http://127.0.0.1:{port}", "", "{port}", "taken"},
    {"http://127.0.0.1:{port}/", "", "{port}", "taken"},
    {"HTTP://127.0.0.1:{port}/base/", "", "{port}", "taken"},
    {"http://localhost:{port}", "", "{port}", "taken"},
    {"https://minorplanetcenter.net", "", "-", "taken"},
    {"https://data.minorplanetcenter.net/", "", "-", "taken"},
    {"http://[::1]:8642", "", "8642", "taken"},
    {"http://[::1]:08642", "", "8642", "taken"},
    {"http://127.0.0.1:08642", "", "8642", "taken"},
    {"http://127.0.0.1:00080", "", "80", "taken"},
    {"http://127.0.0.1:65535", "", "65535", "taken"},
    {"http://127.0.0.1:1", "", "1", "taken"},
    {"http://127.0.0.1:8642/cgi-bin/a@b/c@d", "", "8642", "taken"},
    {"http://my_host.example:8642", "", "8642", "taken"},
    {"http://b\xC3\xBC" "cher.example", "", "-", "taken"}, // sent as its IDNA form
    // More than five digits: urllib3 1.26 takes the address for none ("could not be reached").
    {"http://127.0.0.1:0{port}", "has a port written with more than five digits", "", "refused"},
    {"http://127.0.0.1:018831", "has a port written with more than five digits", "", "refused"},
    {"http://127.0.0.1:0000000000065535/base", "has a port written with more than five digits", "", "refused"},
    {"http://127.0.0.1:065536", "has a port written with more than five digits", "", "refused"},
    {"http://127.0.0.1:65536", "has a port that is not a number from 1 to 65535: write the service's port", "",
     "refused"},
    {"http://127.0.0.1:+80", "has a port that is not a number from 1 to 65535: write its digits alone", "", "refused"},
    {"http://127.0.0.1:8o", "has a port that is not a number from 1 to 65535: write its digits alone", "", "refused"},
    {"http://127.0.0.1:\xD9\xA3", "has a port that is not a number from 1 to 65535: write its digits alone", "",
     "refused"}, // an Arabic-Indic three
    {"http://host:8642:9", "has a port that is not a number from 1 to 65535: write its digits alone", "", "refused"},
    {"http://alice:s3cr3tFile", "has a port that is not a number from 1 to 65535: write its digits alone", "",
     "refused"},
    // Taken by the library, but not as written: requests drops a port 0 and asks the scheme's port.
    {"http://127.0.0.1:0", "has a port that is not a number from 1 to 65535: write the service's port", "", "taken"},
    {"http://127.0.0.1:00000", "has a port that is not a number from 1 to 65535: write the service's port", "",
     "taken"},
    // A ":" without a port: the scheme's port, most likely not the one meant.
    {"http://127.0.0.1:", "has a \":\" after its host and no port after it", "", "taken"},
    // Taken by the library, which would send the user part as the credential, or the request to
    // "/" (the service's path added after the query or the fragment).
    {"http://alice:s3cr3t@127.0.0.1:{port}", "holds a user part", "", "taken"},
    {"http://127.0.0.1:{port}/?q=a", "has a query", "", "taken"},
    {"http://127.0.0.1:{port}#top", "has a fragment", "", "taken"},
    {"127.0.0.1:{port}", "does not start with http:// or https://", "", "refused"},
    {"ftp://127.0.0.1", "does not start with http:// or https://", "", "refused"},
    {"http:///x", "names no host after http:// or https://", "", "refused"},
    {"http://:8642", "names no host after http:// or https://", "", "refused"},
    {"http://127.0.0.1:{port} x", "holds a blank", "", "refused"},
    {"http://[::1", "has an IPv6 host without its \"]\"", "", "refused"},
    {"http://[::1]x", "has text after the \"]\" of its IPv6 host", "", "refused"},
};

// The text with each "{port}" replaced by `port`.
inline std::string WithPort(std::string text, const std::string& port)
{
    for (std::size_t at = text.find("{port}"); at != std::string::npos; at = text.find("{port}", at))
        text.replace(at, 6, port);
    return text;
}
