#pragma once

// Sizes written in twips (1/1440 inch) as pixels at the screen's 96 dots per inch.
namespace Twips {

constexpr int TwipsPerPixel = 15;

constexpr int toPixels(int twips)
{
    return twips / TwipsPerPixel;
}

constexpr int fromPixels(int pixels)
{
    return pixels * TwipsPerPixel;
}

} // namespace Twips
