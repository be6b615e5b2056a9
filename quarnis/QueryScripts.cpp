// The Python scripts that the queries write and run.
#include "QueryScripts.h"

namespace {

// Imports of every script: a missing package ends the run with its own status.
const char kImports[] = R"(import sys
import os
try:
    from astroquery.mpc import MPC
    import requests
    import json
    import astropy.units as u
    from astropy.io import ascii
except ImportError as error:
    print("Error: a Python package is missing:", error.name, file=sys.stderr)
    sys.exit(6)
)";

// Ends the run with the status of QueryScripts.h that names what an error answer means; sends one
// request with it.
const char kFetch[] = R"(
def check_status(response, *arguments, **keywords):
    code = response.status_code
    if code in (401, 403):
        print("Error: the service refused the credential, status", code, file=sys.stderr)
        sys.exit(4)
    if code >= 500:
        print("Error: server error, status", code, response.text[:200], file=sys.stderr)
        sys.exit(5)
    if code >= 400:
        print("Error: the service did not accept the request, status", code, response.text[:200], file=sys.stderr)
        sys.exit(8)

def fetch(method, url, **arguments):
    try:
        response = requests.request(method, url, timeout=60, **arguments)
    except requests.RequestException:
        print("Error: the service could not be reached:", url, file=sys.stderr)
        sys.exit(3)
    check_status(response)
    return response

)";

std::string OrbitScript(const char* kindComment, const char* path, bool announceFile)
{
    std::string script = std::string("# ") + kindComment + "\n" + kImports + kFetch +
        R"(print("Contacting Minor Planet Center")
print("Please wait...")
parameters = {}
for k in range(1, len(sys.argv) - 1, 2):
    parameters[sys.argv[k]] = sys.argv[k + 1]
url = os.environ["QUARNIS_ORBIT_SERVICE"].rstrip("/") + ")" + path + R"("
credential = (os.environ["QUARNIS_MPC_USER"], os.environ["QUARNIS_MPC_PASSWORD"])
response = fetch("GET", url, params=parameters, auth=credential)
data = response.text
print("Getting data...")
open("MPC_data.txt", "w").close()
with open("MPC_data.txt", "w") as result:
    result.write(data)
)";
    if (announceFile)
        script += "print(\"The data has been written to file MPC_data.txt\")\n";
    return WithCrLf(script);
}

} // namespace

std::string WithCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

std::string MinorPlanetOrbitScript()
{
    return OrbitScript("Fetches the orbital elements of a minor planet from the Minor Planet Center.",
                       "/web_service/search_orbits", true);
}

std::string CometOrbitScript()
{
    return OrbitScript("Fetches the orbital elements of a periodic comet from the Minor Planet Center.",
                       "/web_service/search_comet_orbits", false);
}

std::string ObservationScript()
{
    return WithCrLf(std::string("# Fetches the observations of a minor planet or comet from the Minor Planet Center.\n") +
                    kImports + kFetch + R"(print("Contacting Minor Planet Center")
print("Please wait...")
with open("obsName.dat", "r") as name:
    designation = name.read()
url = os.environ["QUARNIS_OBSERVATION_SERVICE"].rstrip("/") + "/api/get-obs"
response = fetch("GET", url, json={"desigs": [designation], "output_format": ["XML"]})
try:
    print(response.json()[0]["XML"])
except (ValueError, LookupError, TypeError):
    print("Error: the answer holds no observations", file=sys.stderr)
    sys.exit(7)
data = response.text
print("Getting data...")
open("MPC_obs_data.txt", "w").close()
with open("MPC_obs_data.txt", "w") as result:
    result.write(data)
)");
}

namespace {

std::string EphemerisScript(const char* kindComment)
{
    return WithCrLf(std::string("# ") + kindComment + "\n" + kImports + kFetch +
                    R"(with open("EphNumber.dat", "r") as number:
    target = number.read()
with open("EphDate.dat", "r") as date:
    start = date.read()
print("Contacting Minor Planet Center")
print("Please wait...")
MPC.MPES_URL = os.environ["QUARNIS_EPHEMERIS_SERVICE"]
# Every answer of the service is checked as the other scripts check theirs: an error status ends
# the run with its own status before astroquery reads the page.
MPC._session.hooks["response"].append(check_status)
try:
    # Always a fresh answer: a cached page would hide what the service says today.
    from astroquery.query import suspend_cache
    with suspend_cache(MPC):
        table = MPC.get_ephemeris(target, start=start, step="1d", number=20,
                                  ra_format={"sep": ":", "unit": "hourangle", "precision": 1},
                                  dec_format={"sep": ":", "precision": 0})
except requests.HTTPError as error:
    check_status(error.response)
    sys.exit(5)
except requests.RequestException:
    print("Error: the ephemeris service could not be reached", file=sys.stderr)
    sys.exit(3)
except Exception as error:
    print("Error: the ephemeris service gave no ephemeris:", error, file=sys.stderr)
    sys.exit(7)
columns = table["Date", "RA", "Dec"]
print(columns)
columns.write("MPC_data.csv", format="ascii.csv", overwrite=True)
)");
}

} // namespace

std::string MinorPlanetEphemerisScript()
{
    return EphemerisScript("Fetches a 20-day ephemeris of a minor planet from the Minor Planet Center.");
}

std::string CometEphemerisScript()
{
    return EphemerisScript("Fetches a 20-day ephemeris of a periodic comet from the Minor Planet Center.");
}

std::string ScriptFailureMessage(int status)
{
    switch (status) {
    case kScriptUnreachable:
        return "The Minor Planet Center could not be reached.\r\n\r\nCheck the network connection and the "
               "service address (quarnis.ini or the QUARNIS_*_SERVICE variables).";
    case kScriptRefused:
        return "The Minor Planet Center refused the query's credential (HTTP 401 or 403).\r\n\r\nCheck the "
               "user and password settings (quarnis.ini or QUARNIS_MPC_USER and QUARNIS_MPC_PASSWORD).";
    case kScriptServerError:
        return "The Minor Planet Center answered with a server error (HTTP 5xx).\r\n\r\nThe service has a "
               "fault of its own; try again later. Nothing was listed or saved.";
    case kScriptBadRequest:
        return "The Minor Planet Center did not accept the query (bad request, HTTP 4xx).\r\n\r\nThe service "
               "may not know this object, or the service address may be wrong (quarnis.ini or the "
               "QUARNIS_*_SERVICE variables). Nothing was listed or saved.";
    case kScriptMissingPackage:
        return "A Python package that the query needs is missing.\r\n\r\nInstall requests, astropy and "
               "astroquery for the Python that Quarnis runs (the python setting, or the first python.exe on "
               "the PATH).";
    case kScriptNoData:
        return "The Minor Planet Center's answer holds no data for this object.\r\n\r\nNothing was listed "
               "or saved.";
    default:
        return "The query script ended with an error (status " + std::to_string(status) +
               ").\r\n\r\nNo data was shown or saved.";
    }
}

std::string PythonMissingMessage()
{
    return "Quarnis found no Python to run its query.\r\n\r\nInstall Python 3 with requests, astropy and "
           "astroquery so that its python.exe is in a folder of the PATH, or name that python.exe by its full "
           "path in the python setting (quarnis.ini or QUARNIS_PYTHON).";
}

std::string PythonSettingMessage(const std::string& setting)
{
    return "The python setting \"" + setting + "\" is not a full path.\r\n\r\nName the python.exe to run "
           "by its full path (for example C:\\Python312\\python.exe) in quarnis.ini or QUARNIS_PYTHON. Nothing "
           "was searched.";
}

std::string PythonNotStartedMessage(const std::string& path)
{
    return "Python could not be started:\r\n" + path + "\r\n\r\nCheck the python setting (quarnis.ini or "
           "QUARNIS_PYTHON). Nothing was searched.";
}
