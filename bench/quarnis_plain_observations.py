"""The plain way to read an observation answer, for bench/quarnis_observations: fetch the page of
observations of 433 from SERVICE (the stand-in) with the standard library alone, read its JSON and
the XML it carries, and take each record's time and place. Prints how many records it read."""
import json
import sys
import urllib.request
import xml.etree.ElementTree as ElementTree

body = json.dumps({"desigs": ["433"], "output_format": ["XML"]}).encode()
request = urllib.request.Request(sys.argv[1] + "/api/get-obs", data=body, method="GET",
                                 headers={"Content-Type": "application/json"})
with urllib.request.urlopen(request) as response:
    answer = json.loads(response.read())
root = ElementTree.fromstring(answer[0]["XML"])
rows = [(r.findtext("obsTime"), r.findtext("ra"), r.findtext("dec")) for r in root.iter("optical")]
print(len(rows))
