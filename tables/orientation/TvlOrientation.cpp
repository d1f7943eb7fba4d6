/*
 * Keeps the table of orientations: its disk format, its index by code, and the calls that create,
 * find, walk and label its records. Everything goes through UniteOrientation, which exists only
 * between InitialiserOrientations and FinaliserOrientations; outside that span the calls on the
 * table return false or an empty text. Searches and labels share one current record, so a search
 * changes what the label calls see next. Records read from a file come back in through
 * OrientationsCreer, like those made by hand.
 */
#include "tables/orientation/TvlOrientation.h"

#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/orientation/LectureOrientation.h"

namespace tvl {

namespace {

constexpr int kNumeroTableOrientation = 73;
constexpr int kEmplacementCompteurOrientation = 75;
constexpr uint32_t kIndexCodeOrientation = 2, kIndexCleOrientation = 3;

std::unique_ptr<TUniteTable> UniteOrientation;

TTableStockage* T_Orientation() { return UniteOrientation ? UniteOrientation->Table() : nullptr; }
// Dereferences the unit without a test: call it only once T_Orientation() has given a table.
Orientation& C_Orientation() { return Courant<Orientation>(*UniteOrientation); }

// On disk the ident takes bytes 0 to 3, the code 13 bytes from 4 to 16 and the cycle byte 17.
// CleFichier has no place there and is not set here. CoderOrientation must keep the same offsets.
bool DecoderOrientation(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Orientation*>(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    r.Cycle = d[17];
    return true;
}

void CoderOrientation(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Orientation*>(m);
    EcrireU32(r.Ident, d);
    r.Code.Ecrire(d + 4);
    d[17] = r.Cycle;
}

void DefinirIndexOrientation(TTableStockage* t) {
    // The key part is given as an address inside the current record. That is why a search first
    // writes the code into that record and then asks for the index.
    const auto& b = EnregistrementCourant<Orientation>(t);
    StockageDefinirIndex(t, kIndexCodeOrientation, 1, true);
    StockageDefinirPartieCle(t, kIndexCodeOrientation, 1, &b.Code, sizeof b.Code, ComparerChaineCourte);
}

// Only the code and the cycle are carried over; the ident that was read is not passed on to the
// creation.
bool RecreerOrientation(const void* lu) {
    const auto& r = *static_cast<const Orientation*>(lu);
    return OrientationsCreer(r.Code.Texte(), r.Cycle);
}

const RegleLectureOrientation kLectureOrientation{UniteOrientations, RecreerOrientation, kIndexCodeOrientation};

void InsererLuOrientation_(void* memoire, uint32_t identLu) { InsererLuOrientation(kLectureOrientation, memoire, identLu); }

// The codes that name a long cycle whatever their first character, in the order compared.
constexpr const char* kCodesCycleLong[] = {
    "TvlOrientation3G",    "TvlOrientation1ADBTN", "TvlOrientation1ADBT", "TvlOrientation1BT",
    "TvlOrientation2GTSHN", "TvlOrientation2DAN",  "TvlOrientation2INS",  "TvlOrientation2HOT",
    "TvlOrientation2GTIN", "TvlOrientation2GTEU",  "TvlOrientation2GT",
};

} // namespace

DescriptionTable DescriptionOrientations() {
    DescriptionTable d;
    DecrireEnregistrement<Orientation>(d);
    d.Tag = ".ORI";
    d.NumeroTable = kNumeroTableOrientation;
    d.EmplacementCompteur = kEmplacementCompteurOrientation;
    d.OctetCommande = 0x4C;
    d.TailleDisque = kTailleOrientationDisque;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleOrientationDisque, DecoderOrientation}};
    d.Coder = CoderOrientation;
    // Only index 2 gets its key parts in DefinirIndexOrientation; index 3 is named below as the
    // file key's.
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexOrientation;
    d.IndexNom = kIndexCodeOrientation;
    d.IndexCleFichier = kIndexCleOrientation;
    d.InsererLu = InsererLuOrientation_;
    return d;
}

TVL_DEFINIR_UNITE(Orientation, Orientations, OrientationCourante, *UniteOrientation)

bool OrientationsCreer(const std::string& code, uint8_t cycle) {
    if (!T_Orientation()) return false;
    Orientation r;
    // Clears CleFichier, Ident and the reserve bytes too, so that nothing left on the stack
    // reaches the table.
    std::memset(&r, 0, sizeof r);
    r.Code.Affecter(code);
    r.Cycle = cycle;
    return UniteOrientation->Creer(&r, CM_CREER_ORIENTATION);
}

bool OrientationsModifier(const Orientation& r) { return T_Orientation() && UniteOrientation->Modifier(&r, CM_MODIFIER_ORIENTATION); }

bool OrientationsTrouverParCode(const std::string& code) {
    if (!T_Orientation()) return false;
    // The key is built in the current record itself, so its former contents are overwritten before
    // the search starts, whether or not the code is found.
    std::memset(&C_Orientation(), 0, sizeof(Orientation));
    C_Orientation().Code.Affecter(code);
    return UniteOrientation->Chercher(kIndexCodeOrientation);
}

bool OrientationsParcourir(RappelOrientation rappel, void* donnees) {
    return ParcourirNumeros(T_Orientation(), [&] { return rappel(donnees); });
}

bool OrientationsEstUtilisee() {
    if (!T_Orientation() || StockageNumeroRecordCourant(T_Orientation()) == 0) return false;
    // The number is copied to a local because the callback is a plain function pointer: it cannot
    // capture and gets the value through its void pointer. The first wish that matches ends the
    // walk with true.
    uint32_t orientation = StockageNumeroRecordCourant(T_Orientation());
    return OrientationsEleveParcourir(
        [](void* p) { return OrientationEleveCourante().Orientation == *static_cast<uint32_t*>(p); }, &orientation);
}

void OrientationCode(std::string& texte) { texte = T_Orientation() ? C_Orientation().Code.Texte() : std::string(); }

void OrientationCodeDe(uint32_t orientation, std::string& texte) {
    texte.clear();
    // Reads by number, and the text stays empty when there is no such record.
    if (const auto r = LireEnregistrement<Orientation>(orientation)) texte = r->Code.Texte();
}

void OrientationLibelleCycle(uint8_t cycle, std::string& texte) {
    switch (cycle) {
    case 0: texte = TraduireCle("TvlOrientationAucun"); break;
    case 1: texte = TraduireCle("TvlOrientationCourtCC"); break;
    case 2: texte = TraduireCle("TvlOrientationLongCL"); break;
    default: break;
    }
}

void OrientationLibelleCycleCourt(uint8_t cycle, std::string& texte) {
    switch (cycle) {
    // The short form of cycle 0 is an empty text, where the long form has a translated word.
    case 0: texte.clear(); break;
    case 1: texte = TraduireCle("TvlOrientationCC"); break;
    case 2: texte = TraduireCle("TvlOrientationCL"); break;
    default: break;
    }
}

// Derives the cycle from the code in three steps: the translated long-cycle codes give 2, the
// translated apprenticeship code gives 0, and otherwise the first character decides. With no
// translation matching, "2ABC" gives 2, "CAP" gives 1 and an empty code gives 1.
uint8_t OrientationCycleDuCode(const std::string& code) {
    // A stored code holds at most 12 characters, so a longer argument is compared as it would be
    // stored. A translation of more than 12 characters can therefore never match.
    const std::string c = code.substr(0, 12);
    for (const char* cle : kCodesCycleLong)
        if (c == TraduireCle(cle)) return 2;
    if (c == TraduireCle("TvlOrientationAPPREN")) return 0;
    return !c.empty() && c[0] == '2' ? 2 : 1;
}

void OrientationsCreerParDefaut() {}

void InitialiserOrientations() {
    ConstruireUnite(UniteOrientation, DescriptionOrientations());
    DeclarationImport import;
    import.IndexCle = kIndexCodeOrientation;
    DeclarerImport(*UniteOrientation, import);
}

void FinaliserOrientations() {
    // The import declaration refers to the unit, so it is withdrawn while the unit still exists.
    if (UniteOrientation) RetirerImport(*UniteOrientation);
    UniteOrientation.reset();
}

} // namespace tvl
