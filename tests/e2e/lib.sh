# Sourced by the e2e runners once they have set `out`: `here` is the runners' folder, the output
# folder is made afresh and becomes the working folder, and the leak checker reads the runners'
# suppressions.
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out" && mkdir -p "$out" && cd "$out" || exit 1
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
