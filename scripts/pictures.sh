#!/usr/bin/env bash
# Makes the README's pictures of the windows again, into docs/images/: builds the widget tests that grab those
# windows (offscreen, in the dialogs' own font), runs only the tests that grab them, and copies each grab under the
# README's name, compressed losslessly with optipng (installed when missing).
#
#     scripts/pictures.sh            build, grab, copy into docs/images/
#     scripts/pictures.sh --check    (CTest) in a built tree: every grab is still made; nothing is copied
#
# A grab that a test no longer makes stops the script with its name, so that a renamed grab is noticed.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
check=0
[ "${1:-}" = "--check" ] && check=1
if [ $check -eq 0 ]; then
  quorel_install_missing
  if ! dpkg-query -W -f='${Status}' optipng 2>/dev/null | grep -q "install ok installed"; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends optipng
  fi
  quorel_configure
fi

# test program : the tests that grab : grab in the build's artifacts/ : picture in docs/images/
pictures=(
  "DialogSweepTest:DialogSweep.EveryDialogIsLaidOutAsItsTemplateSays:dialog-143.png:startup-choice.png"
  "DialogSweepTest:DialogSweep.EveryDialogIsLaidOutAsItsTemplateSays:dialog-145.png:offline-start.png"
  "SettingsTest:SettingsSheetTest.IconsFollowThePageStatesAndAGroupTheRelayLacksIsDisabled:settings-sheet-icons.png:kzr-settings-sheet.png"
  "ElementsTest:GroupPagesTest.*:primary-page.png:kzr-group-page.png"
  "ElementsTest:*Overcurrent*:OvercurrentDlg.png:kzr-overcurrent.png"
  "MonitorTest:MeteringMonitor*:monitor-load-values.png:kzr-load-values.png"
  "HistoryTest:HistoryWindow*:history-window.png:kzr-history.png"
  "VyrpadSettingsTest:SettingsManager*:vyr-settings-sheet.png:vyr-settings-sheet.png"
  "VyrpadElementsTest:*:vyr-primary-page.png:vyr-group-page.png"
  "VyrpadElementsTest:*:vyr-differential.png:vyr-differential.png"
  "VyrpadMonitorsTest:VyrMonitorDlg*:vyr-load-values.png:vyr-load-values.png"
  "VyrpadHistoryTest:*:vyr-history-differential.png:vyr-history.png"
)

targets=()
for row in "${pictures[@]}"; do
  targets+=("${row%%:*}")
done
mapfile -t targets < <(printf '%s\n' "${targets[@]}" | sort -u)
artifacts="$QUOREL_BUILD/artifacts"
images="$QUOREL_ROOT/docs/images"
if [ $check -eq 0 ]; then
  cmake --build "$QUOREL_BUILD" -j "${QUOREL_JOBS:-$(nproc)}" --target "${targets[@]}"
  rm -rf "$artifacts"
fi
mkdir -p "$artifacts" "$images"
stamp=$(mktemp)
trap 'rm -f "$stamp"' EXIT
sleep 1 # a grab made from here on is newer than the stamp
export QT_QPA_PLATFORM=offscreen
declare -A ran=()
for row in "${pictures[@]}"; do
  IFS=: read -r program filter grab picture <<<"$row"
  if [ -z "${ran[$program:$filter]:-}" ]; then
    "$QUOREL_BUILD/bin/$program" --gtest_filter="$filter" >/dev/null 2>&1 \
      || { echo "pictures: $program --gtest_filter=$filter failed" >&2; exit 1; }
    ran[$program:$filter]=1
  fi
  [ "$artifacts/$grab" -nt "$stamp" ] || { echo "pictures: $program made no $grab" >&2; exit 1; }
  if [ $check -eq 1 ]; then
    [ -f "$images/$picture" ] || { echo "pictures: docs/images/$picture is missing" >&2; exit 1; }
    echo "$grab -> docs/images/$picture"
    continue
  fi
  cp "$artifacts/$grab" "$images/$picture"
  optipng -quiet -o5 -strip all "$images/$picture"
  echo "docs/images/$picture  $(stat -c %s "$images/$picture") bytes"
done
