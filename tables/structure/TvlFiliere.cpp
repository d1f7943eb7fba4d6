/*
 * Holds the table of class streams: its disk form, its index, the rows given to a new base, and
 * the routines that create, change, name and delete records. Tests such as FiliereEstStandard look
 * at the current record of UniteFiliere; their variants by record number go there through
 * SurEnregistrement and call the same code. SupprimerFiliere tests nothing itself: FilieresPurger
 * and SupprimerFilieresSelection first set aside the streams in use, then delete the rest.
 * InitialiserFilieres must run before the table is touched, as UniteFiliere is dereferenced
 * without a test.
 */
#include "tables/structure/TvlFiliere.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "objectdb/Traduction.h"
#include "tables/CatalogueTables.h"
#include "tables/structure/TvlClasses.h"
#include "recordstore/Commandes.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexGenreLibelleFiliere = 2;

// Some literals below are cut in two because a \x escape takes in every hex digit after it: \xE9
// followed directly by an e would be read as the one escape \xE9e, too large for a char.
struct StandardFiliere {
    uint8_t Genre;
    const char* Libelle;
};
// In the order of their creation; the texts are 1252.
constexpr StandardFiliere kStandards[] = {
    {0, "6\xE8me"},
    {0, "5\xE8me"},
    {0, "4\xE8me (y.c. technologiques)"},
    {0, "3\xE8me (y.c. technologiques et projet professionnel)"},
    {0, "Autres niveaux de coll\xE8ge (CLIPA, CPA, UPI, CLR, alternance)"},
    {0, "Total des SEGPA"},
    {1, "Seconde de d\xE9termination"},
    {1, "Autres secondes (techno sp\xE9" "cifique, BT et sp\xE9" "ciale)"},
    {1, "1\xE8re S"},
    {1, "1\xE8re L"},
    {1, "1\xE8re ES"},
    {1, "1\xE8re STI"},
    {1, "1\xE8re STL"},
    {1, "1\xE8re SMS"},
    {1, "1\xE8re STT"},
    {1, "Autres 1\xE8re technologiques"},
    {1, "1\xE8re d'adaptation"},
    {1, "Terminale S"},
    {1, "Terminale L"},
    {1, "Terminale ES"},
    {1, "Terminale STI"},
    {1, "Terminale STL"},
    {1, "Terminale SMS"},
    {1, "Terminale STT"},
    {1, "Autres terminales technologiques"},
    {2, "1\xE8re ann\xE9" "e de CAP (en 2 ans) production"},
    {2, "1\xE8re ann\xE9" "e de CAP (en 2 ans) services"},
    {2, "2\xE8me ann\xE9" "e de CAP (en 2 ans) production"},
    {2, "2\xE8me ann\xE9" "e de CAP (en 2 ans) services"},
    {2, "2nde professionnelle (BEP en 2 ans) production"},
    {2, "2nde professionnelle (BEP en 2 ans) services"},
    {2, "Terminale professionnelle (BEP en 2 ans) production"},
    {2, "Terminale professionnelle (BEP en 2 ans) services"},
    {2, "1\xE8re professionnelle (BAC PRO en 2 ans) production"},
    {2, "1\xE8re professionnelle (BAC PRO en 2 ans) services"},
    {2, "Terminale professionnelle (BAC PRO en 2 ans) production"},
    {2, "Terminale professionnelle (BAC PRO en 2 ans) services"},
    {2, "4\xE8me technologique"},
    {2, "3\xE8me technologique et \xE0 voie professionnelle"},
    {2, "Autres niveaux de second cycle professionnel"},
    {255, "4\xE8me (y.c. technologiques"}, // an earlier wording, standard too, never created
};
// The rows that FilieresCreerParDefaut creates. The table has one row more, which only
// FiliereEstStandard reaches, so a new row to be created goes before the last one and raises this
// number.
constexpr size_t kNombreStandards = 40;
static_assert(std::size(kStandards) == kNombreStandards + 1);

bool DecoderFiliere(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Filiere*>(m);
    r.Ident = LireU32(d);
    r.Genre = d[4];
    // Each ShortString<80> takes 81 bytes, its length byte and 80 characters: 5 + 81 = 86 for
    // Libelle2, 86 + 81 = 167 for Drapeau, 168 in all. CoderFiliere writes the same offsets, so
    // the two and TailleDisque change together.
    r.Libelle.Lire(d + 5);
    r.Libelle2.Lire(d + 86);
    r.Drapeau = d[167];
    return true;
}

void CoderFiliere(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Filiere*>(m);
    EcrireU32(r.Ident, d);
    d[4] = r.Genre;
    r.Libelle.Ecrire(d + 5);
    r.Libelle2.Ecrire(d + 86);
    d[167] = r.Drapeau;
}

void DefinirIndexFiliere(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Filiere>(t);
    StockageDefinirIndex(t, kIndexGenreLibelleFiliere, 2, true);
    StockageDefinirPartieCle(t, kIndexGenreLibelleFiliere, 1, &b.Genre, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexGenreLibelleFiliere, 2, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

std::unique_ptr<TUniteTable> UniteFiliere;

} // namespace

DescriptionTable DescriptionFilieres() {
    DescriptionTable d;
    DecrireEnregistrement<Filiere>(d);
    d.Tag = ".FIL";
    d.NumeroTable = 5;
    d.EmplacementCompteur = 3;
    d.OctetCommande = 0x6B;
    d.TailleDisque = 168;
    d.Dispositions = {{{0, 0, 0, 0}, 168, DecoderFiliere}};
    d.Coder = CoderFiliere;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexFiliere;
    d.CreerParDefaut = FilieresCreerParDefaut;
    d.FusionEnTransfert = false;
    return d;
}

// One command and one hook enclose all the creations. The result of CreerFiliere is not looked at:
// a row that fails does not stop the next ones.
void FilieresCreerParDefaut() {
    TCommandeEnCours cmd(CM_CREER_FILIERES_PAR_DEFAUT);
    TCrochetTable crochet;
    for (size_t i = 0; i < kNombreStandards; ++i) CreerFiliere(kStandards[i].Genre, kStandards[i].Libelle, "");
}

TVL_DEFINIR_UNITE(Filiere, Filieres, FiliereCourante, *UniteFiliere)

bool CreerFiliere(uint8_t genre, const std::string& libelle, const std::string& libelle2) {
    Filiere r;
    FilieresInitialiserEnregistrement(r);
    r.Genre = genre;
    r.Libelle.Affecter(libelle);
    r.Libelle2.Affecter(libelle2);
    r.Drapeau = 1;
    return UniteFiliere->Creer(&r, CM_CREER_FILIERE);
}

bool ModifierFiliere(const Filiere& r) { return UniteFiliere->Modifier(&r, CM_MODIFIER_FILIERE); }

// Compares the whole label of the current record and not its kind: a stream of kind 2 named
// "Terminale S" counts as standard too. The row of kind 255 takes part, so streams bearing the
// earlier wording are kept.
bool FiliereEstStandard() {
    const std::string libelle = FiliereCourante().Libelle.Texte();
    return std::any_of(std::begin(kStandards), std::end(kStandards),
                       [&](const StandardFiliere& s) { return libelle == s.Libelle; });
}

bool FiliereEstUtiliseeParClasse() { return ClasseAFiliere(NumeroCourant(*UniteFiliere)); }

// Standard streams count as used even when no class has them, which keeps them out of both the
// purge and the deletion of a selection.
bool FiliereEstUtilisee() { return FiliereEstStandard() || FiliereEstUtiliseeParClasse(); }

bool FiliereEstUtiliseeParHandle(uint32_t filiere) {
    bool utilisee = false;
    SurEnregistrement(*UniteFiliere, filiere, [&] { utilisee = FiliereEstUtilisee(); });
    return utilisee;
}

void SupprimerFiliere() { UniteFiliere->Supprimer(CM_SUPPRIMER_FILIERE); }

bool SupprimerFiliereParHandle(uint32_t filiere) { return SurEnregistrement(*UniteFiliere, filiere, SupprimerFiliere); }

// Takes the set as input and gives it back with the failures alone: {4, 9, 12} with no record 9
// comes back as {9}. It does not ask whether a stream is used; callers settle that first.
void SupprimerFilieresDuTableau(std::vector<uint32_t>& ensemble) {
    if (ensemble.empty()) return;
    FilieresSauverPosition();
    {
        TCommandeEnCours cmd(CM_SUPPRIMER_FILIERE_DU_TABLEAU);
        TCrochetTable crochet;
        // The loop reads a copy because it may push into ensemble, which would invalidate the
        // iterators of a loop over ensemble itself.
        const std::vector<uint32_t> copie = ensemble;
        ensemble.clear();
        TAttenteTables attente(static_cast<uint32_t>(copie.size()));
        for (uint32_t filiere : copie) {
            attente.Decompter();
            if (!SupprimerFiliereParHandle(filiere)) ensemble.push_back(filiere);
        }
    }
    FilieresRestaurerPosition();
}

// Gathers the numbers first and deletes after the walk, so that no record vanishes under the
// cursor. The first record of index 1 is passed over, used or not.
void FilieresPurger() {
    std::vector<uint32_t> inutilisees;
    bool premier = true;
    ParcourirIndex(*UniteFiliere, 1, [&] {
        if (!premier && !FiliereEstUtilisee()) inutilisees.push_back(NumeroCourant(*UniteFiliere));
        premier = false;
        return false;
    });
    SupprimerFilieresDuTableau(inutilisees);
}

// Returns true only after the deletions; on false (empty set, every stream used, an answer other
// than 6) the set is unchanged. With five streams of which two are used, the question announces 2,
// the other three are deleted and the set keeps the two.
bool SupprimerFilieresSelection(std::vector<uint32_t>& ensemble) {
    if (ensemble.empty()) return false;
    std::vector<uint32_t> utilisees;
    for (uint32_t filiere : ensemble)
        if (FiliereEstUtiliseeParHandle(filiere)) utilisees.push_back(filiere);
    if (utilisees.size() == ensemble.size()) {
        AfficherMessageReferentiel(TraduireCle(utilisees.size() == 1 ? "TvlFilierePasSupprimeeCarUtilisee"
                                                                           : "TvlFilierePasSupprimeesCarUtilisees"),
                                   false);
        return false;
    }
    std::string question;
    if (!utilisees.empty()) {
        question = std::to_string(utilisees.size()) + " " + TraduireCle("TvlFiliere");
        question += utilisees.size() == 1 ? " " + TraduireCle("TvlFiliereNeSeraPasSupprimee")
                                          : TraduireCle("TvlFilieresNeSerontPasSupprimees");
        question += "\r\n" + TraduireCle("TvlFiliereVoulezVousSupprimerLeReste");
    } else {
        question = TraduireCle("TvlFiliereVoulezVousSupprimer");
    }
    if (AfficherMessageReferentiel(question, true) != 6) return false;
    for (uint32_t filiere : ensemble)
        if (std::find(utilisees.begin(), utilisees.end(), filiere) == utilisees.end()) SupprimerFiliereParHandle(filiere);
    FichierBaseDonnees.MarquerBaseModifiee();
    ensemble = utilisees;
    return true;
}

// Kinds 0 to 2 pick a key; a higher one, such as 255, gives an empty text instead of reading past
// kCles.
void LibelleGenreFiliere(uint8_t genre, std::string& texte) {
    constexpr const char* kCles[] = {"TvlFiliereCollege", "TvlFiliereLycee", "TvlFiliereLyceeProfessionnel"};
    texte = genre < std::size(kCles) ? TraduireCle(kCles[genre]) : std::string();
}

void LibelleGenreFiliereCourante(std::string& texte) { LibelleGenreFiliere(FiliereCourante().Genre, texte); }

void LireLibelleFiliereCourante(bool avecLibelle, std::string& texte) {
    texte = avecLibelle ? FiliereCourante().Libelle.Texte() : FiliereCourante().Libelle2.Texte();
}

void LireFiliereClasseCourante(bool avecLibelle, std::string& texte) {
    // Cleared first, so the text is empty when the stream of the class cannot be reached.
    texte.clear();
    const uint32_t filiere = FiliereDeClasseCourante();
    SurEnregistrement(*UniteFiliere, filiere, [&] { LireLibelleFiliereCourante(avecLibelle, texte); });
}

void InitialiserFilieres() {
    ConstruireUnite(UniteFiliere, DescriptionFilieres());
}

void FinaliserFilieres() {
    UniteFiliere.reset();
}

} // namespace tvl
