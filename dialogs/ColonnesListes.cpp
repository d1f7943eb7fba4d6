// Le catalogue des colonnes : son unique table du stockage, les passes qu'une base lui applique
// (libellés, disponibilité, valeurs par défaut) et son bloc du fichier des réglages de chaque base.
#include "dialogs/ColonnesListes.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <unordered_map>

#include "controls/AdministrationPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/NomsColonnesListes.h"
#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "platform/rtl/Exceptions.h"
#include "recordstore/Piles.h"
#include "tables/DialoguesPourDonnees.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

TTableStockage* CatalogueColonnesListes = nullptr;
TTableStockage* CacheListeEleves = nullptr;

namespace {

// Stack of catalogue record numbers saved by ColonnesListesSauverPosition; null before
// InitialiserColonnesListes and after FinaliserColonnesListes, and both position functions then do
// nothing.
TPile* gPositions = nullptr;

// Genres are numbered without a regular screen/print parity, so the screen ones are listed and
// everything else counts as print: 8 gives false, 9 gives true, and so do 11, 12 and 24 to 26. A
// new screen genre must be added here, or its rows are marked as print rows.
bool EstImpression(uint8_t genre) {
    static constexpr uint8_t kEcrans[] = {0, 2, 4, 6, 8, 10, 13, 15, 16, 18, 20, 22};
    return std::find(std::begin(kEcrans), std::end(kEcrans), genre) == std::end(kEcrans);
}

bool Dans(uint8_t v, std::initializer_list<uint8_t> l) { return std::find(l.begin(), l.end(), v) != l.end(); }

// Les noms sont coupés à 30 caractères avant toute comparaison.
std::string_view Coupe(std::string_view nom) { return nom.substr(0, 30); }

// Builds the row in the table's shared record buffer, then adds it. The buffer still holds the
// previous row, so it is zeroed first; otherwise old bytes would remain in the reserved area and
// behind shorter names.
void Inserer(uint8_t genre, uint32_t position, const ColonneDefinie& c) {
    LigneColonneListe& l = LigneCouranteColonnes();
    std::memset(&l, 0, sizeof l);
    l.Impression = EstImpression(genre) ? 1 : 0;
    l.GenreListe = genre;
    l.Nom.Affecter(c.Nom);
    // 15 sets all four bits: available, displayed, editable and created.
    l.Drapeaux = 15;
    const std::string_view nom = c.Nom;
    // These two columns start with no bit at all in the student genres 8 and 10, not even the
    // editable one.
    if ((genre == 8 || genre == 10) && (nom == "ColEleveNAbsence" || nom == "ColEleveNRetard")) l.Drapeaux = 0;
    // Genre 10 shows just four columns at first. Any other position loses the displayed bit alone,
    // so 15 becomes 13 and the column stays available.
    if (genre == 10 && !Dans(uint8_t(position), {3, 4, 7, 20})) l.Drapeaux &= uint8_t(~kColonneAffichee);
    l.LibelleCourt.Affecter("");
    l.LibelleLong.Affecter("");
    l.Ordre = position;
    std::copy(std::begin(c.Largeurs), std::end(c.Largeurs), l.Largeurs);
    StockageAjouterRecord(CatalogueColonnesListes);
}

// Applies one condition to every pair of genre and name. Both bits move together: true makes a
// column available and also displays it again, even if it had been hidden; false clears both,
// turning 15 into 12. A name the genre does not have is ignored, which lets one list serve several
// genres.
void Disponibilite(std::initializer_list<uint8_t> genres, std::initializer_list<const char*> noms, bool condition) {
    for (uint8_t g : genres)
        for (const char* n : noms) ModifierDrapeauxColonneListe(g, n, condition, kColonneDisponible | kColonneAffichee);
}

// Les colonnes des élèves dont le nom commence par l'un des préfixes.
void DisponibilitePrefixes(std::initializer_list<uint8_t> genres, std::initializer_list<std::string_view> prefixes,
                           bool condition) {
    // The names come from the table of genre 8 whatever genres are asked for; a genre lacking one
    // of them is skipped by the failed search.
    const TableColonnes t = TableDuGenre(8);
    for (size_t p = 0; p < t.Nombre; ++p) {
        const std::string_view nom = t.Colonnes[p].Nom;
        for (std::string_view pre : prefixes)
            if (nom.substr(0, pre.size()) == pre)
                for (uint8_t g : genres) ModifierDrapeauxColonneListe(g, nom, condition, kColonneDisponible | kColonneAffichee);
    }
}

// Decides the default display of a column from its position p in the name table, not from its
// current rank. Inserting or moving a name in a table therefore shifts the meaning of the position
// lists below.
bool AfficheeParDefaut(uint8_t genre, uint32_t p, uint8_t drapeaux) {
    const bool dispo = drapeaux & kColonneDisponible;
    const bool affichee = drapeaux & kColonneAffichee;
    if (genre == 15 || genre == 20 || genre == 22) return dispo;
    // Example: in genre 8, position 7 is displayed if available, position 5 is not, and position
    // 26 stays hidden as long as the availability pass has switched it off.
    if (genre == 8 || genre == 9) return dispo && Dans(uint8_t(p), {3, 4, 7, 8, 20, 26, 29, 34, 36, 37});
    if (genre == 11 || genre == 12) return dispo && Dans(uint8_t(p), {1, 2, 18, 19, 20});
    if (genre == 13 || genre == 14) return dispo && p != 14 && p != 15;
    // For the remaining genres, a bit already set is enough: a displayed column stays displayed
    // even when it is not available.
    return dispo || affichee;
}

// Restores rank, widths and display bit from the fixed name table. The available bit is read,
// never written, so AppliquerDisponibiliteColonnes has to run before this. The loop follows the
// name table rather than an index, because changing Ordre moves rows within index 2.
void ReinitialiserGenre(uint8_t genre) {
    const TableColonnes t = TableDuGenre(genre);
    for (size_t p = 0; p < t.Nombre; ++p) {
        // A successful search makes the found row the current one, and the lines below edit it
        // through the shared buffer.
        if (!ChercherColonneListe(genre, t.Colonnes[p].Nom)) continue;
        LigneColonneListe& l = LigneCouranteColonnes();
        l.Ordre = uint32_t(p);
        std::copy(std::begin(t.Colonnes[p].Largeurs), std::end(t.Colonnes[p].Largeurs), l.Largeurs);
        if (AfficheeParDefaut(genre, uint32_t(p), l.Drapeaux)) l.Drapeaux |= kColonneAffichee;
        else l.Drapeaux &= uint8_t(~kColonneAffichee);
        StockageModifierRecord(CatalogueColonnesListes);
    }
}

// Une ligne stockée reportée dans le catalogue : seuls le bit d'affichage, le rang et les largeurs sont pris.
void AppliquerLigneLue(const uint8_t* o, bool regleLargeurs, bool sexeToujoursAffiche) {
    // Offsets are those written by EncoderLigneColonne: genre at 1, name length at 2, name text
    // from 3, flags at 33, rank at 64, widths from 68. The length is capped at 30 so that a
    // damaged byte cannot make the name run into the flags.
    const uint8_t genre = o[1];
    const std::string nom(reinterpret_cast<const char*>(o + 3), std::min<size_t>(o[2], 30));
    // A stored column that the catalogue does not know is dropped without an error, so the other
    // rows still apply.
    if (!ChercherColonneListe(genre, nom)) return;
    LigneColonneListe& l = LigneCouranteColonnes();
    bool affichee = o[33] & kColonneAffichee;
    if (sexeToujoursAffiche && genre == 8 && nom == "ColEleveSexe") affichee = true;
    if (affichee) l.Drapeaux |= kColonneAffichee;
    else l.Drapeaux &= uint8_t(~kColonneAffichee);
    l.Ordre = LireU32(o + 64);
    for (int c = 0; c < 10; ++c) l.Largeurs[c] = int32_t(LireU32(o + 68 + 4 * c));
    // A zero in width class 4 marks a row without widths for classes 4 to 6, which then take that
    // of class 3. With 80 in class 3 and 0 in class 4, all three become 80, whatever 5 and 6 held.
    if (regleLargeurs && l.Largeurs[4] == 0) l.Largeurs[4] = l.Largeurs[5] = l.Largeurs[6] = l.Largeurs[3];
    StockageModifierRecord(CatalogueColonnesListes);
}

// Maps a column name to its definition, built on the first call and kept afterwards. Several
// groups may share a name; emplace keeps the first one met, so its label keys win. The map holds
// views and pointers into the name tables, not copies.
const std::unordered_map<std::string_view, const ColonneDefinie*>& Libelles() {
    static const auto carte = [] {
        std::unordered_map<std::string_view, const ColonneDefinie*> m;
        for (const GroupeColonnes& g : GroupesColonnes())
            for (size_t p = 0; p < g.Table.Nombre; ++p) m.emplace(g.Table.Colonnes[p].Nom, &g.Table.Colonnes[p]);
        return m;
    }();
    return carte;
}

// Only the requested name is cut; the table's names are compared whole. The result 0 is also the
// position of the first column, so a caller cannot tell it from an absent name.
uint8_t PositionColonnesListes(const TableNoms& t, std::string_view nom) {
    nom = Coupe(nom);
    for (size_t p = 0; p < t.Nombre; ++p)
        if (nom == t.Noms[p]) return uint8_t(p);
    return 0;
}

// Same search as PositionColonnesListes, but in the column table of a genre. It does not touch the
// catalogue, so it neither moves the current row nor needs the catalogue to be built.
uint8_t PositionGenre(uint8_t genre, std::string_view nom) {
    const TableColonnes t = TableDuGenre(genre);
    nom = Coupe(nom);
    for (size_t p = 0; p < t.Nombre; ++p)
        if (nom == t.Colonnes[p].Nom) return uint8_t(p);
    return 0;
}

// Reads four bytes as a signed number; on a short read it returns false and leaves v unchanged.
bool LireEntier(rtl::Stream& flux, int32_t& v) {
    uint8_t o[4];
    if (flux.Read(o, 4) != 4) return false;
    v = int32_t(LireU32(o));
    return true;
}

bool EcrireEntier(rtl::Stream& flux, int32_t v) {
    uint8_t o[4];
    EcrireU32(uint32_t(v), o);
    return flux.Write(o, 4) == 4;
}

} // namespace

void EncoderLigneColonne(const LigneColonneListe& l, uint8_t* o) {
    // Zeroing first gives fixed bytes to whatever no later line writes, such as the reserved bytes
    // 62 and 63. The last width ends at 68 + 40 = 108, the size of the row.
    std::memset(o, 0, kTailleLigneColonne);
    o[0] = l.Impression;
    o[1] = l.GenreListe;
    l.Nom.Ecrire(o + 2);
    o[33] = l.Drapeaux;
    l.LibelleCourt.Ecrire(o + 34);
    l.LibelleLong.Ecrire(o + 40);
    EcrireU32(l.Ordre, o + 64);
    for (int c = 0; c < 10; ++c) EcrireU32(uint32_t(l.Largeurs[c]), o + 68 + 4 * c);
}

// Any earlier catalogue is released first, then the table is created before its indexes, because
// the key parts are given as addresses inside its record buffer. Index 1 (genre, name) serves the
// searches, index 2 orders a genre by rank, and index 3 groups screen rows and print rows.
void ConstruireCatalogueColonnes() {
    LibererCatalogueColonnes();
    StockageCreerTable(CatalogueColonnesListes, 0, kTailleLigneColonne, 3);
    TTableStockage* t = CatalogueColonnesListes;
    LigneColonneListe& l = LigneCouranteColonnes();
    StockageDefinirIndex(t, 1, 2, true);
    StockageDefinirPartieCle(t, 1, 1, &l.GenreListe, 1, ComparerOctet);
    StockageDefinirPartieCle(t, 1, 2, &l.Nom, sizeof l.Nom, ComparerChaineCourte);
    StockageDefinirIndex(t, 2, 2, false);
    StockageDefinirPartieCle(t, 2, 1, &l.GenreListe, 1, ComparerOctet);
    StockageDefinirPartieCle(t, 2, 2, &l.Ordre, 4, ComparerCardinal);
    StockageDefinirIndex(t, 3, 1, false);
    StockageDefinirPartieCle(t, 3, 1, &l.Impression, 1, ComparerOctet);
    // One name table can serve several genres: each of its columns is inserted once per genre,
    // with the same starting rank and widths.
    for (const GroupeColonnes& g : GroupesColonnes())
        for (size_t p = 0; p < g.Table.Nombre; ++p)
            for (uint8_t k = 0; k < g.NombreGenres; ++k) Inserer(g.Genres[k], uint32_t(p), g.Table.Colonnes[p]);
}

void LibererCatalogueColonnes() {
    StockageLibererTable(CatalogueColonnesListes);
    CatalogueColonnesListes = nullptr;
}

// The search key is written into the shared record buffer itself. Changes to the current row must
// therefore be stored with StockageModifierRecord before calling this, and a reference to the
// buffer shows another row afterwards.
bool ChercherColonneListe(uint8_t genre, std::string_view nom) {
    if (!CatalogueColonnesListes) return false;
    LigneColonneListe& l = LigneCouranteColonnes();
    l.GenreListe = genre;
    l.Nom.Affecter(Coupe(nom));
    StockageChercherCle(CatalogueColonnesListes, 1);
    // The outcome is read from the global StockageStatut, so no other storage call may come
    // between the search and this test.
    return StockageStatut == 1;
}

// Bits outside masque are kept: with masque 3, switching off turns 15 into 12, and switching on
// turns 12 back into 15.
bool ModifierDrapeauxColonneListe(uint8_t genre, std::string_view nom, bool activer, uint8_t masque) {
    if (!ChercherColonneListe(genre, nom)) return false;
    LigneColonneListe& l = LigneCouranteColonnes();
    if (activer) l.Drapeaux |= masque;
    else l.Drapeaux &= uint8_t(~masque);
    return StockageModifierRecord(CatalogueColonnesListes);
}

void TraduireLibellesColonnes() {
    if (!CatalogueColonnesListes) return;
    const auto& carte = Libelles();
    const std::string heures = TraduireCle("TvlConstHeures") + " " + TraduireCle("TvlConstCours");
    // Storing a row during this walk does not disturb it, since labels belong to no index key.
    for (bool ok = StockageAllerAuPremier(CatalogueColonnesListes, 1); ok;
         ok = StockageAllerAuSuivant(CatalogueColonnesListes, 1)) {
        LigneColonneListe& l = LigneCouranteColonnes();
        const std::string nom = l.Nom.Texte();
        std::string court, lng;
        // This column has no label key of its own here: both its labels are the two translated
        // words joined by a space.
        if (nom == "ColAbsenceEleveHeures") {
            court = lng = heures;
        } else {
            const auto it = carte.find(nom);
            // A column without a definition or without a short label key keeps the labels it has.
            if (it == carte.end() || !it->second->Court) continue;
            court = TraduireCle(it->second->Court);
            lng = TraduireCle(it->second->Long);
        }
        l.LibelleCourt.Affecter(court);
        l.LibelleLong.Affecter(lng);
        StockageModifierRecord(CatalogueColonnesListes);
    }
}

// Sets availability from the rights and options of the open base. Calls run in order and a later
// one overrides an earlier one for the same column. As a true condition also displays the column,
// this pass comes before the defaults or the stored choices, never after them.
void AppliquerDisponibiliteColonnes() {
    if (!CatalogueColonnesListes) return;
    const bool admin = AdministrationEcrans.EstAdministrateur();
    const bool ent = AdministrationEcrans.ActiviteENT();
    for (uint8_t g = 0; g < kNombreGenresListe; ++g) {
        const TableColonnes t = TableDuGenre(g);
        // The first column of each genre is switched off; genres with an empty table are passed
        // over.
        if (t.Nombre) Disponibilite({g}, {t.Colonnes[0].Nom}, false);
    }
    Disponibilite({16}, {"ColMaitreDeStageStagiaire"}, false);
    Disponibilite({16, 17},
                  {"ColMaitreDeStageNomEleve", "ColMaitreDeStagePrenomEleve", "ColMaitreDeStageDateNaissEleve",
                   "ColMaitreDeStageNoNatEleve"},
                  false);
    Disponibilite({18}, {"ColAbsenceEleveResponsable"}, false);
    Disponibilite({2, 3}, {"ColProfLoginInternet", "ColProfLoginENT"}, false);
    Disponibilite({2, 3}, {"ColProfCorrespParentsDEleve"}, true);
    Disponibilite({2, 3}, {"ColProfConsultationCDT"}, admin);
    Disponibilite({6}, {"ColClasseOrientation", "ColClasseProfPrincipal2"}, false);
    Disponibilite({6}, {"ColClasseFamille"}, !ModeEnseignant());
    Disponibilite({7},
                  {"ColClasseTauxAbs", "ColClasseNbrRet", "ColClasseOrientation", "ColClasseExamenScolaire",
                   "ColClasseProfPrincipal2"},
                  false);
    Disponibilite({8, 9}, {"ColEleveNAbsence", "ColEleveNRetard", "ColElevePupille", "ColEleveOrphelin"}, false);
    // Prefixes catch whole families at once, for example every column whose name starts with
    // ColEleveResp1, including its ENT login.
    DisponibilitePrefixes({8, 9}, {"ColEleveResp1", "ColEleveResp2", "ColEleveContact"}, false);
    Disponibilite({9}, {"ColEleveJeuCoeff"}, false);
    Disponibilite({8, 9}, {"ColEleveLogin", "ColEleveMotDePasse"}, admin);
    Disponibilite({8, 9}, {"ColEleveLoginENT"}, ent);
    Disponibilite({8, 9}, {"ColEleveSmsAutorise", "ColEleveEmailAutorise"}, false);
    Disponibilite({8, 9}, {"ColEleveMDSNom", "ColEleveMDSPrenom", "ColEleveNumeroGEP"}, false);
    Disponibilite({11}, {"ColGElevePupille", "ColGEleveOrphelin"}, false);
    Disponibilite({12}, {"ColCElevePupille", "ColCEleveOrphelin"}, false);
    Disponibilite({10},
                  {"ColEleveMajeur", "ColElevePupille", "ColEleveOrphelin", "ColEleveOptions", "ColEleveGroupes",
                   "ColEleveJeuCoeff"},
                  false);
    // With ENT active, genre 10 is left alone here and these columns keep their current bits.
    // Without it, the two guardians' logins go and the student's login depends on the
    // administrator right.
    if (!ent) {
        Disponibilite({10}, {"ColEleveResp1LoginENT", "ColEleveResp2LoginENT"}, false);
        Disponibilite({10}, {"ColEleveLoginENT"}, admin);
    }
    Disponibilite({13, 14}, {"ColResponsableMotDePasse", "ColResponsableLogin"}, admin);
    Disponibilite({13, 14}, {"ColResponsableLoginENT"}, ent);
    Disponibilite({16, 17}, {"ColMaitreDeStageLoginInternet", "ColMaitreDeStageMotDePasse"}, admin);
    Disponibilite({20, 21},
                  {"ColPersonnelCodeUsr", "ColPersonnelLogin", "ColPersonnelMotDePasse", "ColPersonnelCorrespParentEleve"},
                  false);
    Disponibilite({22, 23}, {"ColInspecteurLogin", "ColInspecteurMotDePasse"}, admin);
}

void InitialiserColonnesPersonnelsParDefaut() { ReinitialiserGenre(20); }
void InitialiserColonnesInspecteursParDefaut() { ReinitialiserGenre(22); }
void InitialiserColonnesResponsablesParDefaut() { ReinitialiserGenre(13); }

// Resets the screen genres except 10, which keeps its ranks, widths and bits.
void InitialiserColonnesEcransParDefaut() {
    for (uint8_t g : {0, 2, 16}) ReinitialiserGenre(g);
    InitialiserColonnesPersonnelsParDefaut();
    InitialiserColonnesInspecteursParDefaut();
    for (uint8_t g : {18, 4, 6, 8}) ReinitialiserGenre(g);
    InitialiserColonnesResponsablesParDefaut();
    ReinitialiserGenre(15);
}

void InitialiserColonnesImpressionsParDefaut() {
    for (uint8_t g : {1, 3, 17, 19, 5, 7, 9, 11, 12, 14, 24, 25}) ReinitialiserGenre(g);
}

bool EcrireColonnesListes(rtl::Stream& flux) {
    if (!CatalogueColonnesListes) return false;
    bool ok = EcrireEntier(flux, int32_t(StockageNombreRecords(CatalogueColonnesListes)));
    // The write stands to the left of && so that it runs even after a failure; one failed write is
    // enough to make the final result false.
    ok = EcrireEntier(flux, int32_t(kTailleLigneColonne)) && ok;
    TPositionSauvee position(CatalogueColonnesListes);
    uint8_t o[kTailleLigneColonne];
    // The block is two 4-byte numbers, row count and row size, then the rows in index 3 order: 10
    // rows take 8 + 1080 bytes.
    for (bool r = StockageAllerAuPremier(CatalogueColonnesListes, 3); r; r = StockageAllerAuSuivant(CatalogueColonnesListes, 3)) {
        EncoderLigneColonne(LigneCouranteColonnes(), o);
        ok = flux.Write(o, kTailleLigneColonne) == int32_t(kTailleLigneColonne) && ok;
    }
    return ok;
}

bool LireColonnesListes(rtl::Stream& flux) {
    int32_t nombre = 0, taille = 0;
    // The row size acts as a format check: with any size but 108 the fixed offsets would read the
    // wrong bytes, so nothing is applied.
    if (!LireEntier(flux, nombre) || !LireEntier(flux, taille) || taille != int32_t(kTailleLigneColonne)) return false;
    // Un nombre négatif ne peut venir que d'un bloc abîmé : refusé comme une mauvaise taille de ligne.
    if (nombre < 0) return false;
    const int64_t p = flux.Position();
    uint8_t o[kTailleLigneColonne];
    for (int32_t i = 0; i < nombre; ++i) {
        if (flux.Read(o, kTailleLigneColonne) != int32_t(kTailleLigneColonne)) {
            const int64_t cible = p + int64_t(kTailleLigneColonne) * (nombre - i - 1);
            return flux.Seek(cible, rtl::SeekOrigin::Begin) == cible;
        }
        // The width rule applies to this block alone; rows without a header keep their widths as
        // read.
        AppliquerLigneLue(o, true, false);
    }
    return true;
}

void LireColonnesListesSansEntete(rtl::Stream& flux, uint32_t nombre, bool sexeToujoursAffiche) {
    uint8_t o[kTailleLigneColonne];
    for (uint32_t i = 0; i < nombre; ++i) {
        if (flux.Read(o, kTailleLigneColonne) != int32_t(kTailleLigneColonne))
            throw rtl::EReadError("Lecture des colonnes des listes : fichier tronqu\xE9");
        AppliquerLigneLue(o, false, sexeToujoursAffiche);
    }
}

void DefinirColonneEntrepriseDisponible(bool disponible) {
    ModifierDrapeauxColonneListe(8, "ColEleveEntreprise", disponible, kColonneDisponible | kColonneAffichee);
}

// Repeats the rule of AppliquerDisponibiliteColonnes for this one column, so it can be refreshed
// without resetting the others.
void DefinirColonneFamilleClasseDisponible() {
    ModifierDrapeauxColonneListe(6, "ColClasseFamille", !ModeEnseignant(), kColonneDisponible | kColonneAffichee);
}

// Saves and restores must be paired: positions come back in reverse order, last saved first.
// Restoring with an empty stack does nothing.
void ColonnesListesSauverPosition() {
    if (CatalogueColonnesListes && gPositions) gPositions->Empiler(StockageNumeroRecordCourant(CatalogueColonnesListes));
}

void ColonnesListesRestaurerPosition() {
    if (!CatalogueColonnesListes || !gPositions || !gPositions->ContientElements()) return;
    StockageAllerAuRecord(CatalogueColonnesListes, gPositions->Depiler());
}

void InscrireBlocColonnesListes() {
    TBlocParametres bloc;
    bloc.Cle = kBlocColonnesListes;
    bloc.Version = 1;
    bloc.Lire = [](rtl::Stream& flux, uint16_t) {
        if (LireColonnesListes(flux)) return true;
        // Les choix stockés sont perdus pour cette base : l'utilisateur en est averti, le catalogue prend
        // les valeurs par défaut de la base.
        AfficherMessage(true, TraduireCle("ColonnesListesBlocRefuse"), "", gmAlerte, mbOK);
        // Order matters: the defaults read the available bit, so availability is applied first.
        TraduireLibellesColonnes();
        AppliquerDisponibiliteColonnes();
        InitialiserColonnesEcransParDefaut();
        InitialiserColonnesImpressionsParDefaut();
        return false;
    };
    bloc.Ecrire = [](rtl::Stream& flux) { EcrireColonnesListes(flux); };
    bloc.ParDefaut = [] {
        // Only the screen genres are reset here; labels and print ranks and widths stay as they
        // are.
        AppliquerDisponibiliteColonnes();
        InitialiserColonnesEcransParDefaut();
    };
    RegistreCoquille().AjouterBlocParametres(std::move(bloc));
}

// Each function below fixes the genre whose name table is searched. PositionColonneAffichageEleve
// and PositionColonneService use separate name lists instead, so their results are not catalogue
// positions.
uint8_t PositionColonneMatiere(std::string_view nom) { return PositionGenre(0, nom); }
uint8_t PositionColonneProfesseur(std::string_view nom) { return PositionGenre(2, nom); }
uint8_t PositionColonneMaitreDeStage(std::string_view nom) { return PositionGenre(16, nom); }
uint8_t PositionColonnePersonnel(std::string_view nom) { return PositionGenre(20, nom); }
uint8_t PositionColonneInspecteur(std::string_view nom) { return PositionGenre(22, nom); }
uint8_t PositionColonneAbsenceEleve(std::string_view nom) { return PositionGenre(18, nom); }
uint8_t PositionColonneClasse(std::string_view nom) { return PositionGenre(6, nom); }
uint8_t PositionColonneGroupe(std::string_view nom) { return PositionGenre(4, nom); }
uint8_t PositionColonneAffichageEleve(std::string_view nom) { return PositionColonnesListes(kNomsAffichageEleve, nom); }
uint8_t PositionColonneEleve(std::string_view nom) { return PositionGenre(8, nom); }
uint8_t PositionColonneCEleve(std::string_view nom) { return PositionGenre(12, nom); }
uint8_t PositionColonneGEleve(std::string_view nom) { return PositionGenre(11, nom); }
uint8_t PositionColonneResponsable(std::string_view nom) { return PositionGenre(13, nom); }
uint8_t PositionColonneService(std::string_view nom) { return PositionColonnesListes(kNomsServices, nom); }

void CreerCacheListeEleves() {
    LibererCacheListeEleves();
    StockageCreerTable(CacheListeEleves, 0, sizeof(LigneCacheListeEleves), 1);
    // The key part points into the table's own buffer, hence the creation first. The single index
    // finds a row by student record number.
    auto& l = EnregistrementCourant<LigneCacheListeEleves>(CacheListeEleves);
    StockageDefinirIndex(CacheListeEleves, 1, 1, true);
    StockageDefinirPartieCle(CacheListeEleves, 1, 1, &l.Eleve, 4, ComparerCardinal);
}

void LibererCacheListeEleves() {
    StockageLibererTable(CacheListeEleves);
    CacheListeEleves = nullptr;
}

void InitialiserColonnesListes() {
    CatalogueColonnesListes = nullptr;
    CacheListeEleves = nullptr;
    ConstruireCatalogueColonnes();
    // les titres aussi : une base dont les réglages n'en portent pas garde ceux-ci
    TraduireLibellesColonnes();
    // Created before the block and the hooks are registered, so positions can be saved as soon as
    // a base is read.
    gPositions = new TPile();
    InscrireBlocColonnesListes();
    // les fichiers annexes d'une base ancienne rendent leurs colonnes, ou les défauts sans eux
    DialoguesDonnees.AppliquerColonneStockee = [](const uint8_t* ligne, bool sexeToujoursAffiche) {
        AppliquerLigneLue(ligne, false, sexeToujoursAffiche);
    };
    DialoguesDonnees.RecalculerColonnes = [] {
        // Unlike ColonnesParDefaut below, this recalculation leaves labels and print genres alone.
        AppliquerDisponibiliteColonnes();
        InitialiserColonnesEcransParDefaut();
    };
    // the columns a base chose never carry over to the next one read
    DialoguesDonnees.ColonnesParDefaut = [] {
        TraduireLibellesColonnes();
        AppliquerDisponibiliteColonnes();
        InitialiserColonnesEcransParDefaut();
        InitialiserColonnesImpressionsParDefaut();
    };
}

// The hooks and the registered block stay in place, but with a null catalogue the searches, label
// pass and availability pass return at once, so calling them later changes nothing.
void FinaliserColonnesListes() {
    LibererCatalogueColonnes();
    LibererCacheListeEleves();
    delete gPositions;
    gPositions = nullptr;
}

} // namespace tvl
