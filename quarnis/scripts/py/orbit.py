# {{COMMENT}}
{{IMPORTS}}
{{FETCH}}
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
credential = (os.environ["QUARNIS_MPC_USER"], os.environ["QUARNIS_MPC_PASSWORD"])
response = fetch("GET", url, params=parameters, auth=credential)
print("Getting data...")
# The answer's bytes as they came: no decoded second copy.
with open("MPC_data.txt", "wb") as result:
    result.write(response.content)
{{?ANNOUNCE}}print("The data has been written to file MPC_data.txt")
