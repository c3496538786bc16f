#!/usr/bin/env bash
# The SDK test panel, scripted: taps rows of the panel headless, with the desktop SDK's answers
# fixed (a rewarded show that completes; a privacy form accepted, then failed), and checks from
# the trace each tapped row's lines, the transfer-code rows' calls and that secrets stay masked.
# Without the developer switch the panel's scene cannot be reached.
# usage: run_sdk_panel.sh GAME OUT_DIR
set -u
game=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out" && mkdir -p "$out" && cd "$out" || exit 1
# The content set and the SDK's configuration, as the game ships them.
mkdir -p "$out/assets" && cp -r "$here/../../assets/config" "$here/../../assets/Images" "$here/../../assets/Templates" \
  "$here/../../assets/anim" "$here/../../assets/StageMaps" "$out/assets/" || exit 1
mkdir -p "$out/assets/streaming" && cp "$here/../../assets/streaming/sdk-config.json" "$out/assets/streaming/" || exit 1
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
failures=0

timeout -k 5 50 "$game" --headless --sdk-test-panel --screen 1080x1920 --dt 0.016 --trace "$out/trace.jsonl" \
  --input-script "$here/sdk_panel.script" --assets "$out/assets" --data-dir "$out/data" --log "$out/game.log" \
  --ad-outcomes complete --consent-answers accept,fail:7 --fail-on-error
rc=$?
[[ $rc -eq 0 ]] || { echo "FAIL: the panel run ended with $rc"; failures=$((failures + 1)); }

/usr/bin/python3 - "$out/trace.jsonl" "$out/game.log" <<'PY' || failures=$((failures + 1))
import json, re, sys
events = [json.loads(l) for l in open(sys.argv[1], encoding="utf-8")]
log = open(sys.argv[2], encoding="utf-8").read()
bad = []
rows = [e["index"] for e in events if e["kind"] == "sdkPanel.row"]
if rows != [1, 3, 5, 5, 14, 54, 60, 59, 60, 61]:
    bad.append(f"rows tapped: {rows}")
# The lines each tapped row wrote, up to the next row.
lines_of, current = {}, None
for e in events:
    if e["kind"] == "sdkPanel.row":
        current = (e["index"], sum(1 for k in lines_of if k[0] == e["index"]))
        lines_of[current] = []
    elif e["kind"] == "sdkPanel.log" and current:
        lines_of[current].append(e["line"])
want = {
    (1, 0): [r"tryLaunchOrOpenAppStore\.\.\.", r"tryLaunchOrOpenAppStore result: -?\d+"],
    (3, 0): [r"GetUMPParameters\.\.\."] + [rf"UMP {k}: (True|False)" for k in
             ("regulated", "consentObtained", "canRequestAds", "privacyOptionsRequired", "forceTesting", "umpWithIp")],
    (5, 0): [r"ShowPrivacyOptionsForm\.\.\.", r"Privacy form done: code 200, .*"],
    (5, 1): [r"ShowPrivacyOptionsForm\.\.\.", r"Privacy form failed: code 7, .*"],
    (14, 0): [r"ShowReward", r"Rewarded play start, revenue .*", r"Rewarded: reward granted", r"Rewarded closed"],
    (54, 0): [r"Game account id: [1-9]\d*", "Session token: \\w{4}\u2026\\(\\d+\\)"],
    (60, 0): [],
    (59, 0): ['new transfer code success: \\{"transferCode":"\u2026\\(\\d+\\)"\\}'],
    (60, 1): [r"use transfer code success: \{.*\}"],
    (61, 0): [r"use transfer code and log in success: \{.*\"sessionToken\":\"\w{4}\u2026\(\d+\)\".*\}"],
}
for key, patterns in want.items():
    got = lines_of.get(key, [])
    if len(got) != len(patterns) or not all(re.fullmatch(p, l) for p, l in zip(patterns, got)):
        bad.append(f"row {key[0]} (tap {key[1] + 1}): {got}")
# bindTransferCode: none for the tap of row 60 before row 59, one after.
binds, tap60 = [], 0
for e in events:
    if e["kind"] == "sdkPanel.row" and e["index"] == 60:
        tap60 += 1
    if e["kind"] == "sdk.call" and e.get("method") == "bindTransferCode":
        binds.append(tap60)
if binds != [2]:
    bad.append(f"bindTransferCode calls after taps of row 60: {binds}")
# Masked only: no whole transfer code or session token anywhere.
text = open(sys.argv[1], encoding="utf-8").read() + log
for secret in (r"DESK\d{6}", r"desktop-session-\d+"):
    if re.search(secret, text):
        bad.append(f"a whole secret in the output: {secret}")
for b in bad:
    print("FAIL:", b)
sys.exit(1 if bad else 0)
PY

# Without the switch the scene is not registered.
got=$(timeout -k 5 30 "$game" --headless --scene SdkTestPanel --frames 1 2>&1)
rc=$?
[[ $rc -eq 2 && "$got" == *"no scene named 'SdkTestPanel'"* ]] || { echo "FAIL: --scene SdkTestPanel without the switch -> $rc: $got"; failures=$((failures + 1)); }
got=$(timeout -k 5 30 "$game" --help 2>&1)
[[ "$got" == *"--sdk-test-panel"* ]] || { echo "FAIL: --help does not list --sdk-test-panel"; failures=$((failures + 1)); }

[[ $failures -eq 0 ]] && echo "sdk panel: all checks passed"
exit $((failures > 0))
