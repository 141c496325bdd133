#!/usr/bin/env bash
# Info.dll exports the record classes whole: constructors, destructor, assignment,
# comparison and the virtual operations, under their C++ names.
set -euo pipefail
dll=$1
exports=$(x86_64-w64-mingw32-objdump -p "$dll")
status=0
for symbol in \
    _ZN10InfoScFileC1Ev _ZN10InfoScFileC1ERKS_ _ZN10InfoScFileaSERKS_ _ZNK10InfoScFileeqERKS_ \
    _ZN10InfoScFileD0Ev _ZN10InfoScFile16LoadFromRegistryEv _ZN10InfoScFile14SaveToRegistryEj \
    _ZN14InfoScSettingsC1Ev _ZN14InfoScSettings12SetSelectionE13EnumSendParamb \
    _ZN9SendParam17ReadRegistryValueERK7CStringS2_Ri \
    _ZN19InfoGlobalFunctions19GetScImageDirectoryEv; do
    if ! grep -q "\b$symbol\b" <<<"$exports"; then
        echo "Info.dll does not export $symbol"
        status=1
    fi
done
# Every record defines its own comparison, load and save: other modules link against
# those names, so they must not move to a shared base. The movie playback record
# compares as the video playback record it derives from.
for record in InfoScFile InfoScSettings InfoScEditor InfoScClipboard InfoScIcq InfoScPrinter InfoScScreenSaver \
    InfoScWallpaper InfoScEmail InfoScFax InfoScDatabase InfoScWeb InfoCBTRecording InfoCBTPlaying \
    InfoAudioRecording InfoAudioPlaying InfoVideoRecording InfoVideoPlaying InfoPresentationRecording \
    InfoPresentationPlaying InfoRegistryRecording InfoRegistryRollback; do
    name=${#record}$record
    symbols="_ZN${name}16LoadFromRegistryEv _ZN${name}14SaveToRegistryEj"
    [ "$record" = InfoPresentationPlaying ] || symbols+=" _ZNK${name}eqERKS_"
    for symbol in $symbols; do
        if ! grep -q "\b$symbol\b" <<<"$exports"; then
            echo "Info.dll does not export $symbol"
            status=1
        fi
    done
done
[ $status -eq 0 ] && echo "Info.dll exports the record classes."
exit $status
