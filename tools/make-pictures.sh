#!/usr/bin/env bash
# Draws the program's pictures into resources/ with ImageMagick (Debian's
# imagemagick package): the start-screen picture, the About window's banner,
# and the icon's PNG sizes and .ico from resources/zavudiv-uvozuv.svg.
# Every random step has a fixed seed, so a run gives the same pictures again.
set -euo pipefail
cd "$(dirname "$0")/../resources"

im=convert
command -v "$im" >/dev/null || { echo "make-pictures: ImageMagick's convert is missing" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

titleFont=C059-Bold
scriptFont=Z003-MediumItalic
plainFont=C059-Roman

# --- start screen: 640 x 480, the title artwork on torn paper, white corners ---
# The paper's outline: a rectangle whose edges are scattered and re-thresholded,
# which frays them like torn paper. The corners stay outside it, white.
$im -size 640x480 xc:black -fill white -draw "rectangle 16,12 623,467" \
    -seed 11 -spread 4 -blur 0x1.5 -threshold 55% "$tmp/paper-mask.png"
$im "$tmp/paper-mask.png" -blur 0x4 -level 0,300% -negate -fill '#7a6a4a' -colorize 0 \
    "$tmp/paper-shadow-mask.png"
# Paper: a warm off-white with a faint fibre texture.
$im -size 640x480 xc:'#f6efdc' -seed 5 -attenuate 0.35 +noise Gaussian \
    -blur 0x0.6 -modulate 100,40 "$tmp/paper.png"

# The artwork inside the paper: a night sky over hills, with the title.
$im -size 560x340 gradient:'#0c1a4a-#3b2a6e' \
    -seed 3 \( -size 560x340 xc:black +noise Random -channel G -separate +channel \
       -threshold 99.75% \) -compose screen -composite \
    -fill '#f4e6b0' -draw "circle 510,42 510,62" \
    -fill '#1b2c5e' -draw "polygon 0,340 0,250 70,215 150,245 240,190 330,235 420,200 500,230 560,210 560,340" \
    -fill '#122046' -draw "polygon 0,340 0,290 110,265 200,285 300,255 390,280 470,262 560,285 560,340" \
    -font "$titleFont" -pointsize 30 -fill '#e8c25a' -gravity north -annotate +0+48 'Vesk Guide Collection' \
    -font "$scriptFont" -pointsize 74 -fill '#ffffff' -annotate +0+96 'Zavudiv uvozuv' \
    -font "$plainFont" -pointsize 20 -fill '#d8d0f0' -annotate +0+196 'Version 1.0' \
    "$tmp/art.png"
# The artwork's own edge is frayed a little, as if pasted onto the paper.
$im -size 560x340 xc:black -fill white -draw "rectangle 3,3 556,336" \
    -seed 17 -spread 2 -blur 0x0.8 -threshold 50% "$tmp/art-mask.png"

$im -size 640x480 xc:white \
    \( -size 640x480 xc:'#8c7a58' "$tmp/paper-mask.png" -compose copy-opacity -composite \
       -background none -blur 0x3 \) -geometry +3+4 -compose over -composite \
    \( "$tmp/paper.png" "$tmp/paper-mask.png" -compose copy-opacity -composite \) \
       -geometry +0+0 -compose over -composite \
    \( "$tmp/art.png" "$tmp/art-mask.png" -compose copy-opacity -composite \) \
       -geometry +40+34 -compose over -composite \
    -alpha off -colorspace sRGB -type TrueColor -depth 8 \
    -strip -interlace none -sampling-factor 2x2 -quality 92 JPEG:startscreen.jpg

# --- banner for the About window: 250 x 50, 24-bit uncompressed BMP ---
$im -size 250x50 gradient:'#1a2f78-#3f6fd8' -rotate -90 -resize 250x50! \
    -fill '#f2c94c' -draw "rectangle 0,0 249,2" -draw "rectangle 0,47 249,49" \
    -font "$scriptFont" -pointsize 34 -fill '#ffffff' -gravity center -annotate +0-2 'Uvozuv Studio' \
    -alpha off -type TrueColor -depth 8 -compress none BMP3:banner.bmp

# --- icon: PNG sizes for the desktop, and an .ico of 16 and 32 px in 256 colours ---
# The largest size is rendered at four times its size and scaled down; the
# smaller ones come from it, sharpened a little so the gold still reads at 16 px.
$im -background none -density 288 MSVG:zavudiv-uvozuv.svg -resize 256x256 -depth 8 -strip \
    PNG32:zavudiv-uvozuv-256.png
for size in 16 32 48 64 128; do
    $im zavudiv-uvozuv-256.png -filter Lanczos -resize "${size}x${size}" -unsharp 0x0.6+1.2 \
        -depth 8 -strip "PNG32:zavudiv-uvozuv-$size.png"
done
python3 ../tools/make-pictures.py zavudiv-uvozuv.ico zavudiv-uvozuv-16.png zavudiv-uvozuv-32.png
