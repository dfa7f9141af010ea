#!/usr/bin/env bash
# Draws the small pictures that the picture tests decode, into
# tests/data/pictures/, with the same tools a guide's author uses:
# ImageMagick (Debian's imagemagick) for the bitmaps and LibreOffice
# (libreoffice-writer-nogui, libreoffice-draw-nogui) for the metafiles and for
# an RTF document as a word processor writes it. Needed only to make the
# fixtures again; the build and the tests use the committed files.
#   icon.png     48 x 48, a yellow disc on blue with a red bar
#   photo.jpg    64 x 48, a sky gradient with a green hill
#   icon.dib     the icon as a 24-bit device-independent bitmap (a BMP file
#                without its 14-byte file header, as RTF holds it)
#   wbitmap.bin  16 x 2 device-dependent monochrome rows, 4 bytes each: the
#                first row white on its left half, the second black
#   drawing.wmf  a framed blue ellipse under a red triangle, 4 x 3 cm, by Draw
#   drawing.emf  the same as an enhanced metafile
#   text.wmf     "Герой" in red over "Hero 42" in blue, 6 x 3 cm, by Draw
#   text.emf     the same as an enhanced metafile
#   writer.rtf   Writer's RTF of a line of text with the icon and the photo
#                in it (each as \shppict with a \nonshppict metafile)
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/tests/data/pictures"
mkdir -p "$out"

# /usr/bin first: ImageMagick's own convert, whatever else is on the path.
im=$(PATH=/usr/bin:$PATH command -v convert) || { echo "ImageMagick's convert is missing" >&2; exit 1; }
command -v soffice >/dev/null || { echo "LibreOffice (soffice) is missing" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$im" -size 48x48 xc:'#204080' -fill '#f0c040' -draw 'circle 24,24 24,6' \
    -fill '#a02020' -draw 'rectangle 16,30 32,40' -strip "$out/icon.png"
"$im" -size 64x48 gradient:'#80b0f0-#f0f0ff' -fill '#208020' -draw 'ellipse 32,48 40,20 180,360' \
    -strip -quality 85 "$out/photo.jpg"
"$im" "$out/icon.png" -type TrueColor BMP3:"$tmp/icon.bmp"
tail -c +15 "$tmp/icon.bmp" > "$out/icon.dib"
printf '\xff\x00\x00\x00\x00\x00\x00\x00' > "$out/wbitmap.bin"

cat > "$tmp/drawing.svg" <<'EOF'
<svg xmlns="http://www.w3.org/2000/svg" width="4cm" height="3cm" viewBox="0 0 400 300">
<rect x="10" y="10" width="380" height="280" fill="#f0e0a0" stroke="#402000" stroke-width="8"/>
<ellipse cx="200" cy="150" rx="120" ry="80" fill="#3060c0" stroke="#000000" stroke-width="4"/>
<polygon points="60,260 200,40 340,260" fill="none" stroke="#c02020" stroke-width="10"/>
</svg>
EOF
cat > "$tmp/text.svg" <<'EOF'
<svg xmlns="http://www.w3.org/2000/svg" width="6cm" height="3cm" viewBox="0 0 600 300">
<rect x="0" y="0" width="600" height="300" fill="#ffffff" stroke="#000000" stroke-width="4"/>
<text x="30" y="120" font-family="DejaVu Sans" font-size="80" fill="#c00000">Герой</text>
<text x="30" y="250" font-family="DejaVu Sans" font-size="60" fill="#0000c0">Hero 42</text>
</svg>
EOF
for f in drawing text; do
    (cd "$tmp" && soffice --headless --convert-to wmf $f.svg >/dev/null 2>&1 \
        && soffice --headless --convert-to emf $f.svg >/dev/null 2>&1)
    cp "$tmp/$f.wmf" "$tmp/$f.emf" "$out/"
done

cp "$out/icon.png" "$out/photo.jpg" "$tmp/"
cat > "$tmp/writer.html" <<'EOF'
<html><head><meta charset="utf-8"></head><body>
<p>Герой <img src="icon.png" width="48" height="48"> и пейзаж <img src="photo.jpg" width="128" height="96">.</p>
</body></html>
EOF
(cd "$tmp" && soffice --headless --convert-to 'rtf:Rich Text Format' writer.html >/dev/null 2>&1)
cp "$tmp/writer.rtf" "$out/"
ls -l "$out"
