#!/usr/bin/env bash
# The NuGet package BarsizeNet.VERSION.nupkg: BarsizeNet.dll built from
# bindings/dotnet with Mono's compiler for net48 and netstandard2.0, and the
# native libraries under runtimes/. Reproducible: same inputs and
# SOURCE_DATE_EPOCH, same bytes (mcs writes no time stamp; Finish.exe gives
# each assembly a module id hashed from its contents).
#   packaging/nuget/build.sh DIST_DIR BUILD_ROOT
# Environment: BARSIZE_DLL_I686, BARSIZE_DLL_X86_64, BARSIZE_LINUX_SO (the
# built libraries), BARSIZE_VERSION (default: the VERSION file),
# SOURCE_DATE_EPOCH (default: the last commit's time), BARSIZE_SOURCE_DIR.
set -euo pipefail
source "$(dirname "$0")/../kind_paths.sh"
mkdir -p "$1" "$2"
dist=$(cd "$1" && pwd)
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct)}
work=$(cd "$2" && pwd)/nuget

# mono-devel: the .NET Framework 4.8 reference assemblies, the netstandard
# facade and Cecil.
install_missing mono-mcs mono-runtime mono-devel python3
cecil=$(ls /usr/lib/mono/gac/Mono.Cecil/0.11.*/Mono.Cecil.dll | head -n 1)
facade=/usr/lib/mono/4.8-api/Facades/netstandard.dll

rm -rf "$work"
mkdir -p "$work/tool" "$work/net48/raw" "$work/netstandard2.0/raw"
cp "$cecil" "$work/tool/"
mcs -nologo -warnaserror -r:"$cecil" -r:System.Core.dll -out:"$work/tool/Finish.exe" "$here/Finish.cs"

# The assembly's version: the release's numbers (four parts, no suffix).
numbers=$(echo "$version" | sed -E 's/^([0-9]+(\.[0-9]+){0,3}).*/\1/')
while [ "$(echo "$numbers" | tr -cd . | wc -c)" -lt 3 ]; do numbers=$numbers.0; done
for framework in net48 netstandard2.0; do
    case $framework in
        net48) moniker='.NETFramework,Version=v4.8' display='.NET Framework 4.8' ;;
        *) moniker='.NETStandard,Version=v2.0' display='' ;;
    esac
    cat > "$work/$framework/AssemblyInfo.cs" <<INFO
[assembly: System.Reflection.AssemblyVersion("$numbers")]
[assembly: System.Reflection.AssemblyFileVersion("$numbers")]
[assembly: System.Reflection.AssemblyInformationalVersion("$version")]
[assembly: System.Reflection.AssemblyProduct("barsize")]
[assembly: System.Reflection.AssemblyTitle("BarsizeNet")]
[assembly: System.Reflection.AssemblyCopyright("Copyright (c) The barsize developers, MIT License")]
[assembly: System.Runtime.Versioning.TargetFramework("$moniker", FrameworkDisplayName = "$display")]
INFO
    # Sources named relative to the source folder: no build path in the output.
    (cd "$source_dir/bindings/dotnet" && mcs -sdk:4.8 -nologo -warnaserror -optimize+ -target:library \
        -out:"$work/$framework/raw/BarsizeNet.dll" ./*.cs "$work/$framework/AssemblyInfo.cs")
done
mono "$work/tool/Finish.exe" "$work/net48/raw/BarsizeNet.dll" "$work/net48/BarsizeNet.dll"
mono "$work/tool/Finish.exe" "$work/netstandard2.0/raw/BarsizeNet.dll" "$work/netstandard2.0/BarsizeNet.dll" \
    netstandard "$facade"

/usr/bin/python3 "$here/pack_nupkg.py" "$dist" "$version" "$epoch" "$source_dir" \
    "$work/net48/BarsizeNet.dll" "$work/netstandard2.0/BarsizeNet.dll" \
    "${BARSIZE_DLL_I686:?the built i686 barsize.dll}" "${BARSIZE_DLL_X86_64:?the built x86_64 barsize.dll}" \
    "${BARSIZE_LINUX_SO:?the built libbarsize.so}"
