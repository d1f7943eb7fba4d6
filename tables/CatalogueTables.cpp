/*
 * Maps every table tag to a fixed position and hands out the unit that serves it. The frozen list
 * gives the position, a slot array of the same length holds the registered unit or a placeholder
 * for it, and the tag lookups all go through the position. Placeholders are made on first demand
 * from the few facts known about their table. InitialiserCatalogueTables has to run before any
 * unit registers, because it sizes the slots; the whole-base sequences then walk them in ascending
 * position, and FinaliserCatalogueTables empties them.
 */
#include "tables/CatalogueTables.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "foundation/ComparateursCles.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

namespace tvl {

namespace {

// The fixed order of the single-file base: position, tag, slot of the counts and ident counters.
constexpr EntreeCatalogue kOrdre[] = {
    {1, ".CIV", 0, "civilities"},
    {2, ".FAM", 62, "families"},
    {3, ".SFM", 63, "sub-families"},
    {4, ".NIV", 1, "levels"},
    {5, ".EXA", 2, "school exams"},
    {6, ".FIL", 3, "streams"},
    {7, ".BUL", 4, "report-card templates"},
    {8, ".MRQ", 5, "transcript templates"},
    {9, ".DSP", 6, "teaching disciplines"},
    {10, ".AUP", 7, "teacher authorisation profiles"},
    {11, ".IFP", 8, "teachers' personal details"},
    {12, ".PRO", 9, "teachers"},
    {13, ".CLA", 10, "classes"},
    {14, ".GRO", 11, "groups"},
    {15, ".MTM", 12, "reference subjects"},
    {16, ".SRM", 13, "super-subjects"},
    {17, ".MAT", 14, "subjects"},
    {18, ".SSM", 15, "sub-subjects"},
    {19, ".RNM", 16, "level / reference-subject links"},
    {20, ".REM", 17, "school-exam / reference-subject links"},
    {21, ".RPM", 18, "teacher / reference-subject / level accumulations"},
    {22, ".MEF", 19, "MEF codes"},
    {23, ".RCM", 20, "class / MEF links"},
    {24, ".RMM", 21, "subject / MEF links"},
    {25, ".ETA", 22, "establishments"},
    {26, ".PAY", 23, "countries"},
    {27, ".DEP", 24, "departments"},
    {28, ".LIE", 25, "places (towns)"},
    {29, ".ENU", 26, "enumerated labels"},
    {30, ".RGM", 27, "pupil regimes"},
    {31, ".SIT", 28, "guardians' situations"},
    {32, ".REP", 29, "guardians"},
    {33, ".ETR", 30, "companies"},
    {34, ".MDS", 31, "internship supervisors"},
    {35, ".PER", 32, "periods"},
    {36, ".JEU", 33, "coefficient sets"},
    {37, ".ELE", 34, "pupils"},
    {38, ".REJ", 35, "pupil / coefficient-set links"},
    {39, ".TEL", 36, "pupils' contact phone numbers"},
    {40, ".RFM", 64, "element / family links"},
    {41, ".RME", 37, "pupil / subject options"},
    {42, ".RCE", 38, "pupil / class memberships by dates"},
    {43, ".SER", 39, "teaching services"},
    {44, ".RPS", 40, "period / service links"},
    {45, ".RES", 41, "marks kept per service and period (at most 20.00)"},
    {46, ".DEV", 42, "tests"},
    {47, ".RDS", 43, "test / service links"},
    {48, ".RGC", 44, "group / class links"},
    {49, ".RGE", 45, "pupil / group memberships by dates"},
    {50, ".NOE", 46, "pupils' marks"},
    {51, ".APS", 47, "appraisals"},
    {52, ".APA", 48, "annual appraisals"},
    {53, ".SIM", 49, "simulations of averages"},
    {54, ".COE", 50, "general coefficients"},
    {55, ".RCS", 51, "class / simulation links"},
    {56, ".JFE", 52, "holidays"},
    {57, ".LTY", 56, "letter templates"},
    {58, ".STY", 58, "SMS templates"},
    {59, ".SMS", 59, "SMS sent"},
    {60, ".SAB", 55, "absence sequences"},
    {61, ".MOS", 61, "absence reasons"},
    {62, ".ABE", 60, "pupil absences"},
    {63, ".RPC", 67, "period / class links"},
    {64, ".MOR", 66, "lateness reasons"},
    {65, ".ABF", 54, "absences in the ministry format"},
    {66, ".RET", 65, "lateness"},
    {67, ".ABI", 149, "boarding absences"},
    {68, ".COU", 68, "courses"},
    {69, ".RCP", 69, "course / teacher links"},
    {70, ".RCR", 70, "course / substitute-course links"},
    {71, ".ABR", 71, "meal absences"},
    {72, ".SQG", 72, "named hour sequences"},
    {73, ".SEQ", 73, "time sequences"},
    {74, ".COR", 74, "timetable-product correspondence"},
    {75, ".ORI", 75, "orientations"},
    {76, ".NAT", 76, "guidance natures"},
    {77, ".RON", 77, "orientation / level links"},
    {78, ".SAC", 78, "activity sectors"},
    {79, ".SPE", 79, "specialities"},
    {80, ".CMT", 80, "pupils' guidance comments"},
    {81, ".OPT", 81, "options"},
    {82, ".ZON", 82, "zones"},
    {83, ".ETC", 83, "receiving establishments"},
    {84, ".ORE", 84, "pupils' guidance wishes"},
    {85, ".LV1", 85, "first foreign languages"},
    {86, ".REL", 86, "receiving-establishment / first-language links"},
    {87, ".ROE", 87, "orientation / receiving-establishment links"},
    {88, ".RSE", 88, "speciality / receiving-establishment links"},
    {89, ".RSO", 89, "speciality / option links"},
    {90, ".ROA", 90, "option / receiving-establishment links"},
    {91, ".MOO", 91, "guidance models"},
    {92, ".BAP", 92, "history of teacher bases"},
    {93, ".HIS", 93, "multi-year results history"},
    {94, ".FCT", 94, "staff functions"},
    {95, ".IFA", 95, "staff personal details"},
    {96, ".AGE", 96, "staff"},
    {97, ".RAD", 97, "staff / discipline links"},
    {98, ".ENV", 57, "letters and messages sent"},
    {99, ".ADS", 98, "follow-up actions"},
    {100, ".CAT", 99, "follow-up categories"},
    {101, ".EVT", 100, "event kinds"},
    {102, ".EVE", 101, "pupil events"},
    {103, ".SUI", 102, "follow-ups"},
    {104, ".CMM", 103, "subject correspondence"},
    {105, ".FGN", 104, "families of generic appraisals"},
    {106, ".AGN", 105, "generic appraisals"},
    {107, ".EXC", 106, "exclusions"},
    {108, ".IBA", 107, "base information history"},
    {109, ".DIS", 108, "exemptions"},
    {110, ".TLG", 109, "long texts in chained pieces"},
    {111, ".ICA", 129, "web news categories"},
    {112, ".IEN", 110, "web answer lists"},
    {113, ".IID", 111, "web information items"},
    {114, ".ILR", 112, "items of the web answer lists (the list, a value, a 30-character label)"},
    {115, ".IRQ", 113, "web survey answers"},
    {116, ".IRC", 114, "web information item / class links"},
    {117, ".IRG", 115, "web information item / group links"},
    {118, ".STU", 116, "web connections per user"},
    {119, ".STP", 117, "web page statistics"},
    {120, ".IAL", 130, "canteen dishes"},
    {121, ".IRE", 131, "canteen meals"},
    {122, ".IEV", 133, "web agenda events"},
    {123, ".IEC", 134, "web agenda event / class links"},
    {124, ".IEG", 135, "web agenda event / group links"},
    {125, ".IEP", 136, "web agenda event / teacher links"},
    {126, ".PSI", 137, "web publication options"},
    {127, ".MAP", 138, "teacher-absence reasons"},
    {128, ".ABP", 139, "teacher absences"},
    {129, ".ANC", 140, "course cancellations"},
    {130, ".CCT", 141, "homework-notebook categories"},
    {131, ".CDC", 142, "homework-notebook entries"},
    {132, ".MTF", 143, "work-to-do models"},
    {133, ".TAF", 144, "work to do"},
    {134, ".DOJ", 145, "attached documents"},
    {135, ".RDT", 146, "attached-document / work links"},
    {136, ".RNP", 147, "period / level links"},
    {137, ".INF", 148, "infirmary visits"},
    {138, ".LDO", 118, "pupil-file places"},
    {139, ".ADO", 119, "pupil-file actors"},
    {140, ".ODO", 120, "pupil-file objects"},
    {141, ".DOS", 121, "pupil files"},
    {142, ".CMO", 122, "communications with families"},
    {143, ".NAP", 124, "punishment natures"},
    {144, ".PUN", 125, "punishments"},
    {145, ".NAS", 126, "sanction natures"},
    {146, ".SAN", 127, "sanctions"},
    {147, ".EDO", 128, "pupil-file elements"},
    {148, ".IBE", 150, "pupils' national-exam information"},
    {149, ".IRA", 132, "canteen meal / dish links"},
};

// What is known of the tables not built yet: table number, command byte, disk record size and the
// first file version in which that size is known to hold (older files are refused by the
// placeholder).
struct Connu {
    // The key of the row. The search stops at the first match, so a second row with the same tag
    // would never be reached.
    const char* Tag;
    // -1 when no number is recorded, the same value a placeholder gets when its tag has no row at
    // all.
    int NumeroTable;
    uint8_t OctetCommande;
    // Counts the Ident's 4 bytes. 0 means the size is not known, and the placeholder can then only
    // stand for an empty table.
    uint32_t TailleDisque;
    VersionFichier Depuis;
};
// The lowest possible version, for sizes that hold in every file.
constexpr VersionFichier kToutes{0, 0, 0, 0};
constexpr VersionFichier kCourante{9, 0, 1, 6};
constexpr Connu kConnus[] = {
    {".PER", -1, 0x2E, 0, kCourante},    {".SEQ", -1, 0x4A, 0, kCourante},   {".SAB", -1, 0x3F, 0, kCourante},
    {".RGC", -1, 0x36, 0, kCourante},    {".MEF", -1, 0x1C, 60, kCourante},  {".RCM", -1, 0x1D, 0, kCourante},
    {".RMM", -1, 0x1E, 0, kCourante},    {".STY", -1, 0x6E, 188, kCourante}, {".ABR", -1, 0x48, 48, {9, 0, 0, 0}},
    {".DEP", -1, 0x21, 40, kCourante},   {".LIE", -1, 0x22, 44, kCourante},  {".IBA", 106, 0x70, 32, kToutes},
    {".SIT", 30, 0x25, 52, kToutes},     {".SRM", 15, 0x16, 20, kToutes},    {".RCE", 41, 0x2D, 0, kCourante},
    {".ETA", 24, 0x1F, 0, kCourante},    {".CIV", 0, 0x0C, 0, kCourante},    {".PAY", 25, 0x20, 0, kCourante},
    {".CMM", 102, 0x67, 0, kCourante},   {".RME", 40, 0x2C, 0, kCourante},   {".ELE", 36, 0x2A, 0, kCourante},
    {".ORE", -1, 0x55, 0, kCourante},    {".PRO", 11, 0x12, 0, kCourante},   {".IFP", 10, 0x11, 0, kCourante},
    {".CLA", -1, 0x13, 0, kCourante},    {".MAT", 16, 0x17, 0, kCourante},   {".FIL", 5, 0x6B, 0, kCourante},
    {".AGE", -1, 0x61, 0, kCourante},    {".NOE", -1, 0x38, 0, kCourante},   {".JEU", -1, 0x29, 0, kCourante},
    {".COE", -1, 0x3C, 0, kCourante},    {".RPM", -1, 0x1B, 0, kCourante},   {".RNP", -1, 0x2F, 0, kCourante},
    {".SIM", -1, 0x3B, 0, kCourante},    {".BUL", -1, 0x10, 0, kCourante},   {".APA", -1, 0x3A, 0, kCourante},
    {".RDS", -1, 0x35, 0, kCourante},    {".ABE", -1, 0x41, 0, kCourante},   {".MOS", -1, 0x40, 0, kCourante},
    {".MOR", -1, 0x43, 0, kCourante},    {".RET", -1, 0x45, 0, kCourante},   {".DIS", -1, 0x71, 0, kCourante},
    {".PUN", -1, 0x8B, 0, kCourante},    {".NAP", -1, 0x8C, 0, kCourante},   {".LDO", -1, 0x84, 0, kCourante},
    {".CMO", -1, 0x86, 0, kCourante},    {".SAN", -1, 0x8E, 0, kCourante},   {".NAS", -1, 0x8D, 0, kCourante},
    {".DOS", -1, 0x88, 0, kCourante},    {".EDO", -1, 0x8A, 0, kCourante},   {".ODO", -1, 0x89, 0, kCourante},
    {".ADS", -1, 0x62, 0, kCourante},    {".ABP", -1, 0x97, 0, kCourante},
    {".CDC", -1, 0, 280, kCourante},     {".TAF", -1, 0, 280, kCourante},    {".RCP", 67, 0, 12, kCourante},
    {".ENV", -1, 0, 96, kToutes},        {".DSP", -1, 0, 32, kCourante},     {".RAD", -1, 0, 12, kCourante},
    {".DEV", -1, 0x34, 80, kCourante},   {".CAT", 98, 0x63, 52, kToutes},    {".LTY", -1, 0x6C, 312, kToutes},
};

// Compares the characters, not the pointers. A null result is normal: ".NIV" has no row, and
// DescriptionSubstitut then falls back on its defaults.
const Connu* ChercherConnu(const char* tag) {
    for (const Connu& c : kConnus)
        if (std::strcmp(c.Tag, tag) == 0) return &c;
    return nullptr;
}

// A placeholder keeps the bytes that follow the Ident as they were read, and writes them back.
bool DecoderOpaque(const uint8_t* d, void* m, const DescriptionTable& description) {
    // In memory the Ident sits at offset 4 and the raw bytes start at offset 8; on disk they are
    // at 0 and 4. The first 4 bytes in memory are not part of the disk record and are left
    // untouched here.
    auto* r = static_cast<uint8_t*>(m);
    EcrireU32(LireU32(d), r + 4);
    // The subtraction is unsigned, so it relies on DescriptionSubstitut never giving a disk size
    // under 4. With 60 bytes on disk, 56 are copied; with 4, none.
    std::memcpy(r + 8, d + 4, description.TailleDisque - 4);
    return true;
}

// The exact mirror of DecoderOpaque: both must keep the same offsets, or a load followed by a save
// would alter records nobody here understands. Its address also serves as the mark by which
// EstSubstitut knows a placeholder.
void CoderOpaque(const void* m, uint8_t* d, const DescriptionTable& description) {
    const auto* r = static_cast<const uint8_t*>(m);
    std::memcpy(d, r + 4, 4);
    std::memcpy(d + 4, r + 8, description.TailleDisque - 4);
}

// By position: the unit registered for the tag, and the placeholder made when none is.
struct Place {
    // Not owned: the unit belongs to its module, which must withdraw it before it dies. When set,
    // it wins over the placeholder.
    TUniteTable* Inscrite = nullptr;
    // Owned here, and null until the position is first asked for without a registered unit.
    std::unique_ptr<TUniteTable> Substitut;
};
// Never destroyed: a unit left to the static destructors still finds the catalogue.
std::vector<Place>& Places = *new std::vector<Place>;

// Tags are looked up for every reference of every record a save writes: a hash, built once.
int PositionDuTag(std::string_view tag) {
    // The keys are views on the string literals of kOrdre, which live as long as the program, so
    // the map can keep them without copying any text.
    static const std::unordered_map<std::string_view, int> positions = [] {
        std::unordered_map<std::string_view, int> m;
        for (const EntreeCatalogue& e : kOrdre) m.emplace(e.Tag, e.Position);
        return m;
    }();
    const auto i = positions.find(tag);
    // Positions start at 1, which leaves 0 free to mean an unknown tag. Callers have to test for
    // it before they subtract 1 to index the slots.
    return i == positions.end() ? 0 : i->second;
}

} // namespace

// The view covers a constant static array, so it stays valid for the whole run, even before the
// catalogue is initialised.
std::span<const EntreeCatalogue> CatalogueTables() { return kOrdre; }

// Builds the description from the catalogue entry and, where there is one, the row of kConnus. The
// opaque decoder and coder take their length from the same description, so the sizes set here
// drive both.
DescriptionTable DescriptionSubstitut(const EntreeCatalogue& e) {
    DescriptionTable d;
    d.Tag = e.Tag;
    d.EmplacementCompteur = e.Emplacement;
    const Connu* c = ChercherConnu(e.Tag);
    d.NumeroTable = c ? c->NumeroTable : -1;
    d.OctetCommande = c ? c->OctetCommande : 0;
    // The floor of 4 leaves room for the Ident and keeps the copy lengths from wrapping below
    // zero. The true size, 0 when unknown, still goes into the disposition below.
    d.TailleDisque = c && c->TailleDisque >= 4 ? c->TailleDisque : 4;
    // The disk record plus the 4 bytes that precede the Ident in memory, rounded up to an even
    // size. A disk size of 60 gives 65, cut to 64; a size of 4 gives 9, cut to 8.
    d.TailleMemoire = (8 + d.TailleDisque - 4 + 1) & ~1u;
    // No known size: no version can be read, only an empty table.
    d.Dispositions = {{c ? c->Depuis : kCourante, c ? c->TailleDisque : 0, DecoderOpaque}};
    d.Coder = CoderOpaque;
    d.NombreIndex = 2;
    // What it holds is not its own to judge: a blank record, or two of one Ident, are kept as read,
    // so its Ident index takes twins.
    d.DefinirIndex = [](TTableStockage* t) {
        StockageDefinirIndex(t, 1, 1, false);
        // The key is read at offset 4, where DecoderOpaque puts the Ident, and compared as a
        // 4-byte number. If the memory layout moves, this offset must move with it.
        StockageDefinirPartieCle(t, 1, 1, reinterpret_cast<const uint8_t*>(t) + 4, 4, ComparerCardinal);
    };
    return d;
}

// Tests the coder's address rather than the catalogue, so it also answers for a unit that is in no
// slot.
bool EstSubstitut(const TUniteTable& unite) { return unite.Description().Coder == CoderOpaque; }

// Needs an initialised catalogue, since the slot is indexed without a check of the array's size.
void InscrireUniteTable(const std::string& tag, TUniteTable& unite) {
    const int position = PositionDuTag(tag);
    // A tag outside the frozen order would shift every station's registry indexes: a fault of the build.
    if (position == 0) std::abort();
    Place& p = Places[position - 1];
    p.Inscrite = &unite;
    // Destroys the placeholder if one was already made, so a pointer obtained earlier from
    // UniteParPosition must not be kept across a registration. VoisineParTag avoids this by
    // looking the unit up again at each call.
    p.Substitut.reset();
}

// Searches by address and not by tag: a unit already replaced by a later one of the same tag finds
// nothing to clear, and the later one stays registered. Once the catalogue is finalised there are
// no slots and the call does nothing.
void DesinscrireUniteTable(const TUniteTable& unite) {
    for (Place& p : Places)
        if (p.Inscrite == &unite) p.Inscrite = nullptr;
}

// Every lookup ends here. The registered unit comes first, then the existing placeholder, and a
// new placeholder only when there is neither, so repeated calls give the same unit until a
// registration changes the slot.
TUniteTable* UniteParPosition(int position) {
    // Also covers the time before initialisation and after finalisation, when the array is empty
    // and each position is out of range.
    if (position < 1 || position > int(Places.size())) return nullptr;
    Place& p = Places[position - 1];
    if (p.Inscrite) return p.Inscrite;
    if (!p.Substitut) {
        // Stored in its slot before it is initialised, so a lookup of the same position during
        // Initialiser finds this one instead of making a second. Positions count from 1 and the
        // array from 0: position 35, ".PER", reads kOrdre[34].
        p.Substitut = std::make_unique<TUniteTable>(DescriptionSubstitut(kOrdre[position - 1]));
        p.Substitut->Initialiser();
    }
    return p.Substitut.get();
}

// Null for an unknown tag, unlike InscrireUniteTable, which stops the program on one.
TUniteTable* UniteParTag(std::string_view tag) {
    const int position = PositionDuTag(tag);
    return position ? UniteParPosition(position) : nullptr;
}

TableVoisine VoisineParTag(const char* tag) {
    // the order is frozen: the position is known before any unit registers
    const int position = PositionDuTag(tag);
    // The lambda keeps only the position, not a unit, so the neighbour follows later registrations
    // and withdrawals. An unknown tag gives position 0, and the lookup then yields null each time.
    TableVoisine t = VoisineDeUnite(std::function<TUniteTable*()>([position] { return position ? UniteParPosition(position) : nullptr; }));
    // Set after the neighbour is built, because the lambda alone does not carry the tag.
    // NumeroDepuisIdentLu needs it to translate the idents of an import.
    t.Tag = tag;
    return t;
}

void InitialiserCatalogueTables() {
    // Clearing first makes every slot start empty. A second call therefore forgets all
    // registrations and destroys the placeholders, and the units would have to register again.
    Places.clear();
    Places.resize(std::size(kOrdre));
}

// The explicit loop fixes the order of destruction, which clearing the vector alone would not
// promise.
void FinaliserCatalogueTables() {
    // Placeholders go last first, as they were made; the registered units belong to their own modules.
    for (auto p = Places.rbegin(); p != Places.rend(); ++p) p->Substitut.reset();
    Places.clear();
}

// Visits each position once, registered or not, and makes the missing placeholders on the way. The
// result can be dereferenced because a position within the array always yields a unit.
void PourChaqueTable(const std::function<void(TUniteTable&)>& action) {
    for (int position = 1; position <= int(Places.size()); ++position) action(*UniteParPosition(position));
}

void DefinirTables() {
    PourChaqueTable([](TUniteTable& u) { u.DefinirTable(); });
}
// Runs in the same ascending order as the definition, not in reverse.
void LibererTables() {
    PourChaqueTable([](TUniteTable& u) { u.LibererTable(); });
}
void DeclarerTables() {
    PourChaqueTable([](TUniteTable& u) { u.DeclarerTable(); });
}

} // namespace tvl
