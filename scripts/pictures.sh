#!/usr/bin/env bash
# Makes the README's pictures of the windows again, into docs/images/: builds the widget tests that grab those
# windows (offscreen, in the dialogs' own font), runs only the tests that grab them, and copies each grab under the
# README's name, compressed losslessly with optipng (installed when missing).
#
#     scripts/pictures.sh
#
# A grab that a test no longer makes stops the script with its name, so that a renamed grab is noticed.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
quorel_install_missing
if ! dpkg-query -W -f='${Status}' optipng 2>/dev/null | grep -q "install ok installed"; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends optipng
fi
quorel_configure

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
cmake --build "$QUOREL_BUILD" -j "${QUOREL_JOBS:-$(nproc)}" --target "${targets[@]}"

artifacts="$QUOREL_BUILD/artifacts"
images="$QUOREL_ROOT/docs/images"
rm -rf "$artifacts"
mkdir -p "$artifacts" "$images"
export QT_QPA_PLATFORM=offscreen
declare -A ran=()
for row in "${pictures[@]}"; do
  IFS=: read -r program filter grab picture <<<"$row"
  if [ -z "${ran[$program:$filter]:-}" ]; then
    "$QUOREL_BUILD/bin/$program" --gtest_filter="$filter" >/dev/null 2>&1 \
      || { echo "pictures: $program --gtest_filter=$filter failed" >&2; exit 1; }
    ran[$program:$filter]=1
  fi
  [ -f "$artifacts/$grab" ] || { echo "pictures: $program made no $grab" >&2; exit 1; }
  cp "$artifacts/$grab" "$images/$picture"
  optipng -quiet -o5 -strip all "$images/$picture"
  echo "docs/images/$picture  $(stat -c %s "$images/$picture") bytes"
done
