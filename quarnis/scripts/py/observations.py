# Fetches the observations of a minor planet or comet from the Minor Planet Center.
{{IMPORTS}}
{{FETCH}}
print("Contacting Minor Planet Center")
print("Please wait...")
with open("obsName.dat", "r") as name:
    designation = name.read()
url = os.environ["QUARNIS_OBSERVATION_SERVICE"].rstrip("/") + "/api/get-obs"
answer = fetch("GET", url, json={"desigs": [designation], "output_format": ["XML"]}).content
# The answer must carry its observations as XML; the check's parsed copy goes at once, and the
# answer is written as it came (never printed, never decoded a second time). Quarnis reads the
# records from the file.
try:
    if not isinstance(json.loads(answer)[0]["XML"], str):
        raise TypeError
except (ValueError, LookupError, TypeError):
    print("Error: the answer holds no observations", file=sys.stderr)
    sys.exit(7)
print("Getting data...")
with open("MPC_obs_data.txt", "wb") as result:
    result.write(answer)
