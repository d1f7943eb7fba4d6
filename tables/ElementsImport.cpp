/*
 * Keeps the files and groups to import, with the strong and weak links between them, in two
 * storage tables, and reads the files through the readers given with them. A row's callbacks and
 * path live in the shared state behind EtatListe, under the row's record number.
 * DefinirDossierImport and CreerTablesImport come first, then the elements, then the links, which
 * look up both ends by name. EstElementManquant and EstElementDisponible walk the links to judge a
 * group, and LireFichiersImport follows them down to the files, reading none twice in one call.
 */
#include "tables/ElementsImport.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "foundation/ComparateursCles.h"
#include "foundation/QzFile.h"
#include "foundation/QzPath.h"
#include "tables/LectureDBase.h"

namespace tvl {

// Null before CreerTablesImport and after FinaliserElementsImport; the functions that add, find or
// walk rows test for it.
TTableStockage* TableElementsImport = nullptr;
TTableStockage* TableLiensImport = nullptr;

namespace {

constexpr int32_t kHauteurLigneImport = 20;

// What a row holds beside its record.
struct AnnexeElementImport {
    // The record is zeroed with memset and copied by its size, so the callbacks and a string of
    // free length are kept apart from it.
    TLecteurImport Lecteur;
    TApresLectureImport ApresLecture;
    std::string Chemin;
};

struct EtatElementsImport {
    std::string Dossier;
    uint8_t TypeImport = 0;
    // Number for the next row, files and groups together; it moves when a row is accepted, so a
    // refused one leaves no gap.
    uint32_t Compteur = 1;
    uint32_t FichiersTrouves = 0;
    // Keyed by record number in TableElementsImport, so it has to be emptied whenever that table
    // is rebuilt.
    std::map<uint32_t, AnnexeElementImport> Annexes;
    std::vector<uint32_t> Forts, Faibles;
};

EtatElementsImport& EtatListe() {
    static EtatElementsImport etat;
    return etat;
}

// Refers to the table's current record, so the table must exist; code that writes through it saves
// the position first.
ElementImport& TamponElement() { return EnregistrementCourant<ElementImport>(TableElementsImport); }
LienImport& TamponLien() { return EnregistrementCourant<LienImport>(TableLiensImport); }

// Every link in creation order, read without moving the cursor, so that a caller's callback may
// walk the links again.
std::vector<LienImport> TousLiensImport() {
    std::vector<LienImport> liens;
    if (!TableLiensImport) return liens;
    const uint32_t n = StockageNombreRecords(TableLiensImport);
    liens.reserve(n);
    for (uint32_t p = 1; p <= n; ++p) {
        LienImport l;
        if (StockageLireRecord(TableLiensImport, StockageRecordALaPosition(TableLiensImport, p, 0), &l, sizeof l))
            liens.push_back(l);
    }
    return liens;
}

// Returns copies in creation order, and DisponibleDans depends on that order.
std::vector<LienImport> LiensImportDe(uint32_t element) {
    std::vector<LienImport> liens = TousLiensImport();
    std::erase_if(liens, [element](const LienImport& l) { return l.De != element; });
    return liens;
}

// The name as it is spelt in the folder: exactly, else the one entry that matches without case
// (the product's files come from another system).
std::string CheminFichierImport(const std::string& dossier, const std::string& nom) {
    const std::string chemin = TPath::Combiner(dossier, nom);
    if (TFile::Existe(chemin)) return chemin;
    const std::string reel = TFile::NomReel(chemin);
    // With no match the combined path is returned, so the row of an absent file still tells where
    // it was looked for.
    return !reel.empty() && TFile::Existe(reel) ? reel : chemin;
}

// An unknown element is missing, a file is missing when not present, and a group when one strong
// component is, at any depth. Weak links are ignored: with strong A present, strong B absent and
// weak C absent, B alone makes the group missing.
bool ManquantDans(uint32_t element, std::set<uint32_t>& chemin) {
    const std::optional<ElementImport> e = ElementImportDe(element);
    if (!e) return true;
    if (e->EstFichier) return !e->Present;
    if (!chemin.insert(element).second) return false; // a loop adds nothing missing
    bool manquant = false;
    for (const LienImport& l : LiensImportDe(element))
        if (l.Fort && ManquantDans(l.Vers, chemin)) {
            manquant = true;
            break;
        }
    // chemin holds the branch being walked, not all that was seen: without this erase, a component
    // shared by two branches would pass for a loop the second time.
    chemin.erase(element);
    return manquant;
}

// Takes the links in creation order and stops at the first available component: weak X absent,
// then weak Y present, gives True at Y. A group without links is available. A loop answers False
// here, while in ManquantDans it means nothing is missing.
bool DisponibleDans(uint32_t element, std::set<uint32_t>& chemin) {
    const std::optional<ElementImport> e = ElementImportDe(element);
    if (!e || !e->Present) return false;
    if (e->EstFichier) return true;
    if (!chemin.insert(element).second) return false;
    bool resultat = true;
    for (const LienImport& l : LiensImportDe(element)) {
        const std::optional<ElementImport> c = ElementImportDe(l.Vers);
        // A strong link to a file ends the walk, whatever links follow: its presence is combined
        // with the result so far.
        if (l.Fort && c && c->EstFichier) {
            resultat = resultat && c->Present;
            break;
        }
        resultat = DisponibleDans(l.Vers, chemin);
        if (resultat) break;
    }
    chemin.erase(element);
    return resultat;
}

// False when a file was refused (it could not be opened, or its header or length is damaged); the
// other files are read all the same.
bool LireComposantImport(uint32_t element, std::set<uint32_t>& lus) {
    // The row joins the set before its components are read: a loop in a list ends there.
    if (!lus.insert(element).second) return true;
    const std::optional<ElementImport> e = ElementImportDe(element);
    if (!e) return true;
    if (e->EstFichier) {
        if (!e->Present) return true;
        // A copy, so the callbacks stay valid even if one of them changes the Annexes map.
        const AnnexeElementImport annexe = EtatListe().Annexes[element];
        bool lu = true;
        try {
            // A file that cannot be opened is reported there and reads nothing.
            lu = LireFichierDBase(annexe.Chemin, [&annexe](const FichierDBase& f) { return annexe.Lecteur ? annexe.Lecteur(f) : true; });
        } catch (const ErreurDBase&) {
            // A value that does not convert, shown by the reader: the rows staged so far stay and
            // the other files are read.
            return true;
        }
        // Runs even when lu is False, but not after a value error, since the catch has already
        // returned.
        if (annexe.ApresLecture) annexe.ApresLecture();
        return lu;
    }
    // An incomplete group is passed over whole and counts as success, since no file was refused.
    if (EstElementManquant(element)) return true;
    bool lu = true;
    ParcourirComposants(element, [&lus, &lu](uint32_t composant) {
        // The call stands before "&& lu": the other way round, one refused file would keep the
        // following ones from being read. Returning False carries the walk on.
        lu = LireComposantImport(composant, lus) && lu;
        return false;
    });
    return lu;
}

} // namespace

// Rows already added keep the path, presence and ListeConstruction worked out from the previous
// values, so this comes before AjouterElementImport.
void DefinirDossierImport(const std::string& dossier, uint8_t typeImport) {
    EtatListe().Dossier = dossier;
    EtatListe().TypeImport = typeImport;
}

const std::string& DossierImport() { return EtatListe().Dossier; }

void LibererTableImport(TTableStockage*& table) {
    StockageLibererTable(table);
    table = nullptr;
}

// Starts an empty list but keeps the folder and import type, which may therefore be set before
// this call.
void CreerTablesImport() {
    LibererTableImport(TableElementsImport);
    LibererTableImport(TableLiensImport);
    EtatElementsImport& etat = EtatListe();
    etat.Compteur = 1;
    etat.FichiersTrouves = 0;
    etat.Annexes.clear();
    etat.Forts.clear();
    etat.Faibles.clear();

    StockageCreerTable(TableElementsImport, 0, sizeof(ElementImport), 2);
    // The index key parts are given as addresses of fields in the table's own record buffer, so
    // the table must be created before this reference is taken.
    const ElementImport& e = TamponElement();
    StockageDefinirIndex(TableElementsImport, kIndexElementsImportNom, 2, true);
    // Section leads the key, so one name may stand in several sections.
    StockageDefinirPartieCle(TableElementsImport, kIndexElementsImportNom, 1, &e.Section, 1, ComparerOctet);
    StockageDefinirPartieCle(TableElementsImport, kIndexElementsImportNom, 2, &e.Nom, sizeof e.Nom, ComparerChaineCourte);
    StockageDefinirIndex(TableElementsImport, kIndexElementsImportOrdre, 1, false);
    StockageDefinirPartieCle(TableElementsImport, kIndexElementsImportOrdre, 1, &e.NumeroOrdre, 4, ComparerCardinal);

    StockageCreerTable(TableLiensImport, 0, sizeof(LienImport), 1);
    const LienImport& l = TamponLien();
    StockageDefinirIndex(TableLiensImport, kIndexLiensImport, 3, true);
    StockageDefinirPartieCle(TableLiensImport, kIndexLiensImport, 1, &l.Section, 1, ComparerOctet);
    StockageDefinirPartieCle(TableLiensImport, kIndexLiensImport, 2, &l.De, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableLiensImport, kIndexLiensImport, 3, &l.Vers, 4, ComparerCardinal);
}

bool AjouterElementImport(bool estFichier, const std::string& nom, const std::string& libelle,
                          TApresLectureImport apresLecture, uint8_t section, TLecteurImport lecteur) {
    if (!TableElementsImport) return false;
    EtatElementsImport& etat = EtatListe();
    ElementImport r;
    // Clears every byte, so fields not set below, such as a group's path and caption, are zero.
    std::memset(&r, 0, sizeof r);
    r.EstFichier = estFichier ? 1 : 0;
    r.ListeConstruction = etat.TypeImport == 2 ? 1 : 0;
    r.Nom.Affecter(nom);
    r.Section = section;
    std::string chemin;
    if (estFichier) {
        chemin = CheminFichierImport(etat.Dossier, nom);
        r.Chemin.Affecter(chemin);
        r.Present = TFile::Existe(chemin) ? 1 : 0;
        r.Libelle.Affecter(libelle);
    } else {
        r.Present = 1;
    }
    // Files are numbered 2000 higher, which puts them after the groups while the counter stays
    // within 2000: a group added third gets 3, a file added fourth gets 2004.
    r.NumeroOrdre = estFichier ? etat.Compteur + 2000 : etat.Compteur;
    TPositionSauvee garde(TableElementsImport);
    TamponElement() = r;
    if (!StockageAjouterRecord(TableElementsImport)) return false;
    // Read while the added row is still the current one; this number is the key of its annex and
    // the one links refer to.
    const uint32_t numero = StockageNumeroRecordCourant(TableElementsImport);
    etat.Annexes[numero] = AnnexeElementImport{std::move(lecteur), std::move(apresLecture), std::move(chemin)};
    // Counted once the row is in: a refused second row of a file found is no second file.
    if (estFichier && r.Present) ++etat.FichiersTrouves;
    ++etat.Compteur;
    return true;
}

// Both ends must already be in the same section, otherwise nothing is added and the answer is
// False.
bool AjouterLienImport(bool fort, const std::string& groupe, const std::string& composant, uint8_t section) {
    if (!TableLiensImport) return false;
    const uint32_t de = ChercherElementImport(section, groupe);
    const uint32_t vers = ChercherElementImport(section, composant);
    if (!de || !vers) return false;
    LienImport l;
    std::memset(&l, 0, sizeof l);
    l.Fort = fort ? 1 : 0;
    l.De = de;
    l.Vers = vers;
    l.Section = section;
    TPositionSauvee garde(TableLiensImport);
    TamponLien() = l;
    return StockageAjouterRecord(TableLiensImport);
}

// Returns the record number, or 0 when the name or the table is absent; AjouterLienImport relies
// on 0 never naming a row.
uint32_t ChercherElementImport(uint8_t section, const std::string& nom) {
    if (!TableElementsImport) return 0;
    TPositionSauvee garde(TableElementsImport);
    ElementImport& b = TamponElement();
    // The key sought is written into the current record's buffer, which is why the position is
    // saved above.
    b.Section = section;
    b.Nom.Affecter(nom);
    StockageChercherCle(TableElementsImport, kIndexElementsImportNom);
    return StockageStatut == 1 ? StockageNumeroRecordCourant(TableElementsImport) : 0;
}

// Hands out a copy read by number, so a caller may keep it while other rows are added or sought.
std::optional<ElementImport> ElementImportDe(uint32_t element) {
    ElementImport e;
    if (!TableElementsImport || !StockageLireRecord(TableElementsImport, element, &e, sizeof e)) return std::nullopt;
    return e;
}

// Uses find and not [], which would add an empty annex for an unknown number. A group also gives
// an empty path.
std::string CheminElementImport(uint32_t element) {
    const auto it = EtatListe().Annexes.find(element);
    return it == EtatListe().Annexes.end() ? std::string() : it->second.Chemin;
}

// The callback answers True to stop, and that True is returned; False means every component was
// visited.
bool ParcourirComposants(uint32_t element, const std::function<bool(uint32_t composant)>& rappel) {
    bool resultat = false;
    for (const LienImport& l : LiensImportDe(element))
        if ((resultat = rappel(l.Vers))) break;
    return resultat;
}

bool ParcourirElementsImport(const std::function<bool(uint32_t element)>& rappel) {
    if (!TableElementsImport) return false;
    std::vector<uint32_t> rangs;
    const uint32_t n = StockageNombreRecords(TableElementsImport);
    // All the numbers are taken before the first callback, which may then move the cursor without
    // disturbing the walk.
    for (uint32_t p = 1; p <= n; ++p) rangs.push_back(StockageRecordALaPosition(TableElementsImport, p, kIndexElementsImportNom));
    bool resultat = false;
    for (uint32_t numero : rangs)
        if ((resultat = rappel(numero))) break;
    return resultat;
}

// These two refer to shared lists that the next CollecterComposants refills; copy them to keep a
// result.
const std::vector<uint32_t>& ComposantsForts() { return EtatListe().Forts; }
const std::vector<uint32_t>& ComposantsFaibles() { return EtatListe().Faibles; }

// The answer is True for an absent file alone. A group gives False even when incomplete, its
// components being left in the two lists.
bool CollecterComposants(uint32_t element) {
    EtatElementsImport& etat = EtatListe();
    etat.Forts.clear();
    etat.Faibles.clear();
    const std::optional<ElementImport> e = ElementImportDe(element);
    if (!e) return false;
    if (e->EstFichier) return !e->Present;
    for (const LienImport& l : LiensImportDe(element)) (l.Fort ? etat.Forts : etat.Faibles).push_back(l.Vers);
    return false;
}

bool EstElementManquant(uint32_t element) {
    std::set<uint32_t> chemin;
    return ManquantDans(element, chemin);
}

// Holds at both ends of a strong link: with G strongly linked to A, G and A are both required.
bool EstElementRequis(uint32_t element) {
    const std::optional<ElementImport> e = ElementImportDe(element);
    if (!e) return false;
    for (const LienImport& l : TousLiensImport())
        if (l.Fort && (l.De == element || (l.Vers == element && l.Section == e->Section))) return true;
    return false;
}

bool EstElementDisponible(uint32_t element) {
    std::set<uint32_t> chemin;
    return DisponibleDans(element, chemin);
}

uint32_t CompterGroupesImport() {
    uint32_t n = 0;
    ParcourirElementsImport([&n](uint32_t element) {
        const std::optional<ElementImport> e = ElementImportDe(element);
        if (e && !e->EstFichier) ++n;
        return false;
    });
    return n;
}

uint32_t NombreFichiersTrouves() { return EtatListe().FichiersTrouves; }

int32_t HauteurElementImport(uint32_t position) {
    if (!TableElementsImport) return 0;
    const uint32_t numero = StockageRecordALaPosition(TableElementsImport, position, kIndexElementsImportOrdre);
    const std::optional<ElementImport> e = ElementImportDe(numero);
    if (!e) return 0;
    if (!e->ListeConstruction) return kHauteurLigneImport;
    if (e->EstFichier) return 0;
    int32_t forts = 0, faibles = 0;
    // The larger count sets the height, not the sum: 3 strong and 1 weak links give 60, and a
    // group without links gives 0.
    for (const LienImport& l : LiensImportDe(numero))
        if (l.Section == e->Section) ++(l.Fort ? forts : faibles);
    return kHauteurLigneImport * std::max(forts, faibles);
}

// The rows are starting points: what gets read is their components, so a file that no link leads
// to is not read. Without a table nothing is refused, hence True.
bool LireFichiersImport() {
    if (!TableElementsImport) return true;
    // Shared by all the groups, so a file listed in several is read once.
    std::set<uint32_t> lus;
    const uint32_t n = StockageNombreRecords(TableElementsImport);
    std::vector<uint32_t> numeros;
    for (uint32_t p = 1; p <= n; ++p) numeros.push_back(StockageRecordALaPosition(TableElementsImport, p, 0));
    bool lu = true;
    for (uint32_t numero : numeros) {
        const std::optional<ElementImport> e = ElementImportDe(numero);
        if (!e) continue;
        // Skips absent files and groups lacking a strong component, leaving lu as it is.
        if (e->EstFichier ? !e->Present : EstElementManquant(numero)) continue;
        ParcourirComposants(numero, [&lus, &lu](uint32_t composant) {
            lu = LireComposantImport(composant, lus) && lu;
            return false;
        });
    }
    return lu;
}

void InitialiserElementsImport() {}

// Compteur and FichiersTrouves keep their last values until CreerTablesImport resets them.
void FinaliserElementsImport() {
    LibererTableImport(TableElementsImport);
    LibererTableImport(TableLiensImport);
    EtatElementsImport& etat = EtatListe();
    etat.Annexes.clear();
    etat.Forts.clear();
    etat.Faibles.clear();
    etat.Dossier.clear();
    etat.TypeImport = 0;
}

} // namespace tvl
