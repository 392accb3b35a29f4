# Quicksand (fonts-quicksand) writes Latin; Noto Kufi (fonts-noto-core) takes over for Arabic.
set(DELVEWICK_FONTS
    /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf
    /usr/share/fonts/truetype/noto/NotoKufiArabic-Bold.ttf)
