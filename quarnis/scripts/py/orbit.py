# {{COMMENT}}
{{IMPORTS}}
{{FETCH}}
import base64
print("Contacting Minor Planet Center")
print("Please wait...")
parameters = {}
for k in range(1, len(sys.argv), 2):
    if k + 1 < len(sys.argv):
        parameters[sys.argv[k]] = sys.argv[k + 1]
    else:
        # A value with a blank ("2015 AB1") never goes on a command line: it is in its file.
        with open("{{ORBIT_VALUE_FILE}}", "r") as value:
            parameters[sys.argv[k]] = value.read()
url = os.environ["QUARNIS_ORBIT_SERVICE"].rstrip("/") + "{{PATH}}"
# Basic authentication of the user and password as UTF-8 (RFC 7617, section 2.1: requests would
# encode them as Latin-1, which fails for a letter beyond it and sends another byte for one
# within it). A credential that cannot be sent so ends the run with its own status, never its value.
def basic_authentication(user_variable, password_variable):
    try:
        user = os.environ[user_variable].encode("utf-8")
        password = os.environ[password_variable].encode("utf-8")
    except KeyError:
        leave(22, "the credential was not handed to the script")
    except UnicodeEncodeError:
        leave(22, "the credential holds a character that is no Unicode text and cannot be sent as UTF-8")
    if b":" in user:
        leave(22, "the credential cannot be sent: its user name holds a colon, which Basic authentication cannot send")
    header = "Basic " + base64.b64encode(user + b":" + password).decode("ascii")
    def authenticate(request):
        request.headers["Authorization"] = header
        return request
    return authenticate

response = fetch("GET", url, params=parameters, auth=basic_authentication("QUARNIS_MPC_USER", "QUARNIS_MPC_PASSWORD"))
print("Getting data...")
# The answer's bytes as they came: no decoded second copy.
with open("MPC_data.txt", "wb") as result:
    result.write(response.content)
{{?ANNOUNCE}}print("The data has been written to file MPC_data.txt")
