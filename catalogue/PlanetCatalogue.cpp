#include "PlanetCatalogue.h"

#include <array>

namespace sw {
inline namespace SW_BACKEND_NAMESPACE {
namespace {

// Solar mass as the catalogue uses it: 1.998e30 kg (not 1.989e30).
constexpr Extended SolarMass = 1.998e30_x;

constexpr Extended StarMassOf(Extended solar) { return solar * SolarMass; }
constexpr Extended Radians(Extended degrees) { return degrees * Pi / 180; }

// --- axis layouts -----------------------------------------------------------

constexpr TimeLabel Days5Labels[] = {{"1", 176}};
constexpr TimeLabel Days36Labels[] = {{"1", 56}};
constexpr TimeLabel Days7Labels[] = {{"1", 136}};
constexpr TimeLabel Days20Labels[] = {{"1", 72}};
constexpr TimeLabel Days120Labels[] = {{"10", 89}, {"100", 600}};
constexpr TimeLabel ProximaTimeLabels[] = {{"1", 94}, {"10", 615}};
constexpr TimeLabel Gliese581TimeLabels[] = {{"1", 86}, {"10", 533}};
constexpr TimeLabel HD85512TimeLabels[] = {{"10", 140}, {"50", 570}};
constexpr TimeLabel Gliese686TimeLabels[] = {{"1", 80}, {"10", 470}};
constexpr TimeLabel LHS1140TimeLabels[] = {{"1", 64}, {"10", 290}, {"20", 554}};

constexpr VelocityLabel Labels100[] = {{"100", 48, 180}, {"200", 48, 116}, {"300", 48, 54}};
constexpr VelocityLabel Labels1000[] = {{"1000", 48, 180}, {"2000", 48, 116}, {"3000", 48, 54}};
constexpr VelocityLabel Labels200[] = {{"200", 48, 180}, {"400", 48, 116}, {"600", 48, 54}};
constexpr VelocityLabel HATP2Labels[] = {{"500", 48, 180},   {"1000", 48, 116}, {"-500", 52, 302},
                                         {"-1000", 52, 366}, {"-1500", 52, 429}};
constexpr VelocityLabel HD80606Labels[] = {
    {"200", 48, 180}, {"400", 48, 116}, {"600", 48, 54}, {"-200", 52, 302}};
constexpr VelocityLabel Labels20[] = {{"20", 48, 180}, {"40", 48, 116}, {"60", 48, 54}};
constexpr VelocityLabel Labels1To4[] = {
    {"1", 48, 192}, {"2", 48, 142}, {"3", 48, 92}, {"4", 48, 42}};
constexpr VelocityLabel Gliese686Labels[] = {{"1", 48, 216}, {"5", 48, 113}};
constexpr VelocityLabel LHS1140Labels[] = {{"1", 48, 228},   {"5", 48, 177},  {"10", 48, 113},
                                           {"15", 48, 47},   {"-5", 48, 307}, {"-10", 48, 372},
                                           {"-15", 48, 437}};

using P = VelocityTickPattern;

// --- the catalogue ----------------------------------------------------------

constexpr const char* Jupiter = "Jupiterähnlich";
constexpr const char* Earth = "Erdähnlich";
constexpr const char* PlanetMassCaption = "Planetenmasse";
constexpr const char* MinimumMassCaption = "m*sin(i) in Erdmassen    ";
constexpr const char* TrueEarthMassCaption = "m in Erdmassen              ";

constexpr std::array<PlanetProfile, EntryCount> Profiles = {{
    {"Kepler 5b", Jupiter, " Kepler 5 ", true, PlanetMassCaption,
     MassCaptionColour::White, JupiterMass, 1.374, StarMassOf(1.374_x), 86.3, Radians(86.3_x), 8, 5,
     432000.0, 0.625, 1, 0.0, 0.0, {3546, 2120, 0, 0, -139430}, MeasurementSource::Kepler5b,
     {5, 1, 1, 4, Days5Labels, P::Sixteenths, Labels100}},
    {"HD 17156 b", Jupiter, " HD-17156 ", true, PlanetMassCaption,
     MassCaptionColour::White, JupiterMass, 1.285, StarMassOf(1.285_x), 87.82, Radians(87.82_x), 43,
     36, 3110400.0, 0.625, 1, 0.0, 0.0, {21218, 3290, 679, 1219, -638213},
     MeasurementSource::HD17156b, {36, 1, 1, 35, Days36Labels, P::Sixteenths, Labels100}},
    {"XO-3b", Jupiter, " XO-3 ", true, PlanetMassCaption,
     MassCaptionColour::White, JupiterMass, 1.213, StarMassOf(1.213_x), 84.2, Radians(84.2_x), 23, 5,
     432000.0, 0.0625, 1, 0.0, 0.0, {3191, 11990, 276, 3469, 80637}, MeasurementSource::XO3b,
     {5, 1, 1, 4, Days5Labels, P::Sixteenths, Labels1000}},
    {"Corot-10b", Jupiter, " Corot-10 ", true, PlanetMassCaption,
     MassCaptionColour::White, JupiterMass, 0.89, StarMassOf(0.89_x), 88.55, Radians(88.55_x), 19,
     20, 1728000.0, 0.3125, 1, 0.0, 0.0, {13244, 2763, 529, 2193, 570480},
     MeasurementSource::Corot10b, {20, 1, 1, 19, Days20Labels, P::Sixteenths, Labels200}},
    {"HAT-P-14b", Jupiter, " HAT-P-14 ", true, PlanetMassCaption,
     MassCaptionColour::White, JupiterMass, 1.386, StarMassOf(1.386_x), 83.5, Radians(83.5_x), 14, 7,
     604800.0, 0.625, 1, 0.0, 0.0, {4630, 2234, 106, 942, 26568}, MeasurementSource::HATP14b,
     {7, 1, 1, 6, Days7Labels, P::Sixteenths, Labels100}},
    {"HAT-P-2b", Jupiter, " HAT-P-2 ", true, PlanetMassCaption,
     MassCaptionColour::White, JupiterMass, 1.36, StarMassOf(1.36_x), 86.72, Radians(86.72_x), 47, 7,
     604800.0, 0.125, 1, 0.0, 0.0, {5628, 9089, 535, 1849, 127116}, MeasurementSource::HATP2b,
     {7, 1, 1, 6, Days7Labels, P::Sixteenths, HATP2Labels}},
    {"HD 80606", Jupiter, " HD 80606 ", true, PlanetMassCaption,
     MassCaptionColour::White, JupiterMass, 1.05, StarMassOf(1.05_x), 89.32, Radians(89.32_x), 73,
     120, 10368000.0, 0.3125, 10, 184.58, 182.46, {111430, 4201, 933, 3010, -291458},
     MeasurementSource::HD80606, {12, 1, 1, 11, Days120Labels, P::Sixteenths, HD80606Labels}},
    {"Corot-9b", Jupiter, " Corot-9b ", true, PlanetMassCaption,
     MassCaptionColour::White, JupiterMass, 0.99, StarMassOf(0.99_x), 89.99, Radians(89.99_x), 14,
     120, 10368000.0, 3.125, 10, 0.0, 0.0, {95274, 871, 224, 0, 318504},
     MeasurementSource::Corot9b, {12, 1, 1, 11, Days120Labels, P::Sixteenths, Labels20}},
    {"Proxima C.-b", Earth, " Proxima Centauri b ", true,
     MinimumMassCaption, MassCaptionColour::Yellow, EarthMass, 0.12, StarMassOf(0.12_x), 90.0,
     Radians(90.0_x), 52, 12, 1036800.0, 50.0, 1, 0.0, 0.0, {11186, 1272, 68, 3103, 410822},
     MeasurementSource::ProximaCenb, {12, 1, 1, 11, ProximaTimeLabels, P::Fifty, Labels1To4}},
    {"Gliese 581 c", Earth, " Gliese 581 c ", true,
     MinimumMassCaption, MassCaptionColour::Yellow, EarthMass, 0.31, StarMassOf(0.31_x), 90.0,
     Radians(90.0_x), 49, 14, 1209600.0, 50.0, 1, 0.0, 0.0, {12932, 5030, 160, 2670, -962},
     MeasurementSource::Gliese581c, {14, 1, 1, 12, Gliese581TimeLabels, P::Fifty, Labels1To4}},
    {"HD 85512 b", Earth, " HD 85512 b ", true, MinimumMassCaption,
     MassCaptionColour::Yellow, EarthMass, 0.69, StarMassOf(0.69_x), 90.0, Radians(90.0_x), 185, 65,
     5616000.0, 50.0, 10, 0.0, 0.0, {58430, 3540, 268, 1682, 155866},
     MeasurementSource::HD85512b, {13, 2, 1, 6, HD85512TimeLabels, P::Fifty, Labels1To4}},
    {"Gliese 686 b", Earth, " Gliese 686 b ", true,
     MinimumMassCaption, MassCaptionColour::Yellow, EarthMass, 0.42, StarMassOf(0.42_x), 90.0,
     Radians(90.0_x), 84, 16, 1382400.0, 26.0, 1, 0.0, 0.0, {15532, 7100, 0, 0, -161321},
     MeasurementSource::Gliese686b,
     {16, 1, 1, 15, Gliese686TimeLabels, P::TwentySix, Gliese686Labels}},
    {"LHS 1140 b", Earth, " LHS 1140 b", true, TrueEarthMassCaption,
     MassCaptionColour::Yellow, EarthMass, 0.178, StarMassOf(0.178_x), 90.0, Radians(90.0_x), 141,
     27, 2332800.0, 13.0, 1, 0.0, 0.0, {24737, 6970, 0, 0, -538475}, MeasurementSource::LHS1140b,
     {27, 1, 1, 26, LHS1140TimeLabels, P::Thirteen, LHS1140Labels}},
    {"keine Daten", nullptr, "            ", false, PlanetMassCaption,
     MassCaptionColour::White, JupiterMass, 1.374, StarMassOf(1.374_x), 90.0, Radians(90.0_x), 8, 5,
     432000.0, 0.625, 1, 0.0, 0.0, {4000, 1000, 0, 0, 0}, MeasurementSource::Kepler5b,
     {5, 1, 1, 4, Days5Labels, P::Sixteenths, {}}},
}};

} // namespace

std::span<const PlanetProfile, EntryCount> PlanetCatalogue() { return Profiles; }

const PlanetProfile& EntryProfile(int index) { return Profiles[static_cast<size_t>(index)]; }

} // namespace SW_BACKEND_NAMESPACE
} // namespace sw
