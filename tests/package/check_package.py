"""Builds the Debian package and checks it as a distribution and a software
centre would: lintian on the .deb, desktop-file-validate and appstreamcli on
the files it installs, and that one application id names them all. Any error
or warning fails; appstreamcli's infos and pedantic notes do not.

    check_package.py CPACK BUILD_DIR WORK_DIR
"""
import glob
import os
import re
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
problems = []


def run(*command):
    tool = shutil.which(command[0])
    if tool is None:
        sys.exit(f"{command[0]} is not installed (./dev test installs it)")
    done = subprocess.run([tool, *command[1:]], capture_output=True, text=True)
    return done.returncode, done.stdout + done.stderr


def check(ok, message):
    if not ok:
        problems.append(message)


def build_package(cpack, build_dir, work):
    shutil.rmtree(work, ignore_errors=True)
    status, output = run(cpack, "-G", "DEB", "--config", os.path.join(build_dir, "CPackConfig.cmake"),
                         "-B", work)
    if status != 0:
        sys.exit(f"cpack failed:\n{output}")
    debs = glob.glob(os.path.join(work, "zentrel_*.deb"))
    if len(debs) != 1:
        sys.exit(f"expected one zentrel_*.deb in {work}, found {debs}")
    root = os.path.join(work, "root")
    status, output = run("dpkg-deb", "--extract", debs[0], root)
    if status != 0:
        sys.exit(f"dpkg-deb --extract failed:\n{output}")
    return debs[0], root


def check_lintian(deb):
    status, output = run("lintian", "--fail-on", "error,warning", deb)
    findings = [line for line in output.splitlines() if re.match(r"[EW]: ", line)]
    check(status == 0 and not findings, "lintian:\n" + output)


def check_desktop_entry(path):
    status, output = run("desktop-file-validate", path)
    # Hints count too: they are what menus get wrong.
    check(status == 0 and not output.strip(), f"desktop-file-validate {path}:\n{output}")


def check_metainfo(path):
    status, output = run("appstreamcli", "validate", "--no-net", path)
    findings = [line for line in output.splitlines() if re.match(r"[EW]: ", line)]
    check(status == 0 and not findings, f"appstreamcli validate {path}:\n{output}")


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    check(header[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG")
    return struct.unpack(">II", header[16:24])


def check_one_id(root, deb):
    share = os.path.join(root, "usr", "share")
    entries = glob.glob(os.path.join(share, "applications", "*.desktop"))
    metainfos = glob.glob(os.path.join(share, "metainfo", "*.metainfo.xml"))
    if len(entries) != 1 or len(metainfos) != 1:
        problems.append(f"expected one desktop entry and one metainfo, found {entries} {metainfos}")
        return
    check_desktop_entry(entries[0])
    check_metainfo(metainfos[0])

    app_id = os.path.basename(entries[0])[: -len(".desktop")]
    check(re.fullmatch(r"[a-z0-9]+(\.[a-z0-9]+)+\.[A-Za-z0-9]+", app_id) is not None,
          f"{app_id} is not a reverse-DNS id")
    component = ET.parse(metainfos[0]).getroot()
    check(os.path.basename(metainfos[0]) == app_id + ".metainfo.xml", "metainfo file name")
    check(component.findtext("id") == app_id, f"metainfo id {component.findtext('id')}")
    check(component.findtext("launchable") == app_id + ".desktop", "metainfo launchable")
    check(component.findtext("project_license") == "MIT", "metainfo project_license")
    check(component.find("content_rating") is not None, "metainfo has no content rating")
    check(component.findtext("screenshots/screenshot/image", "").startswith("https://"),
          "metainfo has no screenshot")
    version = run("dpkg-deb", "--field", deb, "Version")[1].strip()
    # Installed with --no-install-recommends, Qt's platform plugins would be missing.
    depends = run("dpkg-deb", "--field", deb, "Depends")[1]
    check("qt6-qpa-plugins" in depends, f"Depends lacks qt6-qpa-plugins: {depends}")
    releases = component.findall("releases/release")
    check([r.get("version") for r in releases] == [version],
          f"metainfo releases {[r.get('version') for r in releases]}, package {version}")

    # The program is translated into German: so is what a software centre shows of it.
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    for field in ("name", "summary", "keywords/keyword"):
        check(any(e.get(lang) == "de" for e in component.findall(field)),
              f"metainfo has no German {field}")

    with open(entries[0], encoding="utf-8") as f:
        entry = f.read()
    for key in ("Name", "GenericName", "Comment", "Keywords"):
        check(f"\n{key}[de]=" in entry, f"the desktop entry has no {key}[de]")
    check(f"\nIcon={app_id}\n" in entry, "the desktop entry's Icon is not the id")
    check("\nExec=zentrel\n" in entry, "the desktop entry does not start zentrel")
    icons = os.path.join(share, "icons", "hicolor")
    for size in ICON_SIZES:
        png = os.path.join(icons, f"{size}x{size}", "apps", app_id + ".png")
        if os.path.exists(png):
            check(png_size(png) == (size, size), f"{png} is {png_size(png)}")
        else:
            problems.append(f"missing {png}")
    check(os.path.exists(os.path.join(icons, "scalable", "apps", app_id + ".svg")), "no scalable icon")


def check_files(root):
    binary = os.path.join(root, "usr", "bin", "zentrel")
    dynamic = run("readelf", "--dynamic", binary)[1]
    headers = run("readelf", "--program-headers", "--wide", binary)[1]
    check("BIND_NOW" in dynamic and "GNU_RELRO" in headers, "zentrel is not linked -z relro -z now")
    check(os.path.exists(os.path.join(root, "usr", "share", "man", "man1", "zentrel.1.gz")),
          "no manual page")
    with open(os.path.join(root, "usr", "share", "doc", "zentrel", "copyright")) as f:
        copyright = f.read()
    check("\nLicense: Expat\n" in copyright and "MIT" in copyright, "copyright does not name MIT")


def main():
    cpack, build_dir, work = sys.argv[1:4]
    deb, root = build_package(cpack, build_dir, work)
    check_lintian(deb)
    check_one_id(root, deb)
    check_files(root)
    for problem in problems:
        print(problem, file=sys.stderr)
    print(f"{os.path.basename(deb)}: {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
