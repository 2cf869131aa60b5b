#pragma once
// The eight pictures the form loads, by file name, from the folder the program
// is started in. The build draws them there (draw_images) and reads this list
// for the names of what it draws.
namespace imagefile {
inline constexpr const char* firstEmblem = "orvex.png";
inline constexpr const char* secondEmblem = "telmar.png";
inline constexpr const char* firstPortrait = "nessa.jpg";
inline constexpr const char* secondPortrait = "pirro.jpg";
inline constexpr const char* intensityFormula = "I.png";
inline constexpr const char* levelFormula = "L.png";
inline constexpr const char* pressureFormula = "P.png";
inline constexpr const char* loudnessLevelFormula = "Lh.png";
}
