"""How the query scripts' own HTTP library takes each service address of a list: for each line of
the file named by the first argument, the address as the orbit script makes its URL of it (the
address without its trailing "/", then the service's path), prepared by requests as a request
of the script is, then read by urllib3's parse_url, and the transport requests would send it by. Writes one line for each address:

    taken <host> <port> <path>   the library takes it; <port> is "-" when none is written
                                 (the scheme's port); <path> is where the request goes
    refused <error>              the library refuses it, with the name of its error

With the second argument "--ask", each address taken whose host is 127.0.0.1 is asked as well,
and "answered <status>" or "unreachable <error>" follows on the same line. Run by the Quarnis
tests (test_script_runs.cpp) under the Python the scripts run under."""
import sys

import requests
import urllib3.util

PATH = "/web_service/search_orbits"


def reading(address, ask):
    url = address.rstrip("/") + PATH
    session = requests.Session()
    try:
        prepared = requests.Request("GET", url).prepare()
        parsed = urllib3.util.parse_url(prepared.url)
        session.get_adapter(prepared.url)  # a scheme without one (ftp://) is refused here
    except Exception as error:  # every refusal of the library, whatever its kind
        return "refused " + type(error).__name__
    port = "-" if parsed.port is None else str(parsed.port)
    words = "taken %s %s %s" % (parsed.host, port, parsed.path)
    if ask and parsed.host == "127.0.0.1":
        try:
            answer = session.send(prepared, timeout=10, allow_redirects=False)
            words += " answered %d" % answer.status_code
        except Exception as error:
            words += " unreachable " + type(error).__name__
    return words


def main():
    ask = len(sys.argv) > 2 and sys.argv[2] == "--ask"
    with open(sys.argv[1], encoding="utf-8") as addresses:
        for line in addresses.read().split("\n"):
            if line:
                print(reading(line, ask), flush=True)


main()
