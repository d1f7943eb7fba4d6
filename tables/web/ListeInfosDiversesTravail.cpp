/*
 * Keeps a work table of information items for a sortable list, and carries out the list's edits on
 * the items themselves. TravailInfosDiversesCreer fills the table from the items; until it has
 * run, the row functions have nothing to read or change. They share the table and the chosen
 * category, which decides the rows that are listed. The functions that write to the items return
 * an outcome, in some cases with a fresh line, but leave the work table alone, so the caller
 * passes the change on to the row functions.
 */
#include "tables/web/ListeInfosDiversesTravail.h"

#include <cstring>
#include <map>

#include "foundation/LongSet.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"
#include "tables/TvlChainesTexte.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/web/TvlCategories.h"
#include "tables/web/TvlInformationsDiverses.h"
#include "tables/web/TvlRelationsInternet.h"

namespace tvl {

namespace {

// The cuts match the widths of Titre and Public in the work row, 254 and 255.
constexpr int kLongueurTitreInfo = 254, kLongueurPublicInfo = 255;
constexpr int kNombreCopiesInfo = 10;

struct RangeeTravailInfo {
    // 0 for the chosen category, 1 for the others. As the first key part of the six view indexes,
    // it puts the rows to list ahead of the rest.
    uint8_t AutreCategorie;
    uint8_t Remplissage[3];
    int32_t Etat;
    uint32_t Categorie;
    uint32_t Ident;
    double DateCreation;
    ShortString<254> Titre;
    ShortString<254> TitreQuestion;
    ShortString<150> Signataire;
    double Debut;
    double Fin;
    ShortString<200> GenreReponse;
    uint32_t Enumere;
    ShortString<255> Public;
    int32_t TailleReponse;
    uint32_t Corps;
};

TTableStockage* TableTravailInfos = nullptr;
uint32_t CategorieTravailInfos = 0;

RangeeTravailInfo& Rangee() { return EnregistrementCourant<RangeeTravailInfo>(TableTravailInfos); }

// Declares the category index and the six view indexes. Key parts are given as addresses in the
// current row's buffer, so the table has to exist before this runs.
void DefinirIndexTravail() {
    TTableStockage* t = TableTravailInfos;
    auto& r = Rangee();
    StockageDefinirIndex(t, kIndexTravailCategorie, 1, false);
    StockageDefinirPartieCle(t, kIndexTravailCategorie, 1, &r.Categorie, 4, ComparerCardinal);
    struct Seconde {
        uint32_t index;
        const void* champ;
        uint32_t taille;
        TFonctionComparaison comparer;
    };
    const Seconde secondes[] = {{kIndexTravailEtat, &r.Etat, 4, ComparerEntier},
                                {kIndexTravailTitre, &r.Titre, sizeof r.Titre, ComparerChaineCourte},
                                {kIndexTravailCreation, &r.DateCreation, 8, ComparerReelsCroissants},
                                {kIndexTravailSignataire, &r.Signataire, sizeof r.Signataire, ComparerChaineCourte},
                                {kIndexTravailValidite, &r.Debut, 8, ComparerReelsCroissants},
                                {kIndexTravailReponse, &r.GenreReponse, sizeof r.GenreReponse, ComparerChaineCourte}};
    for (const Seconde& s : secondes) {
        // The validity index takes the end date as a third part: of two items starting on day 10
        // and ending on days 20 and 15, the one ending on 15 comes first.
        const bool validite = s.index == kIndexTravailValidite;
        StockageDefinirIndex(t, s.index, validite ? 3 : 2, false);
        StockageDefinirPartieCle(t, s.index, 1, &r.AutreCategorie, 1, ComparerOctet);
        StockageDefinirPartieCle(t, s.index, 2, s.champ, s.taille, s.comparer);
        if (validite) StockageDefinirPartieCle(t, s.index, 3, &r.Fin, 8, ComparerReelsCroissants);
    }
}

// The flag is worked out from the category chosen for the table, and the line's own AutreCategorie
// is ignored. CategorieTravailInfos must therefore be set before rows are written.
void VersRangee(const LigneInfoDiverseTravail& l, RangeeTravailInfo& r) {
    std::memset(&r, 0, sizeof r);
    r.AutreCategorie = l.Categorie != CategorieTravailInfos ? 1 : 0;
    r.Etat = l.Etat;
    r.Categorie = l.Categorie;
    r.Ident = l.Ident;
    r.DateCreation = l.DateCreation;
    r.Titre.Affecter(l.Titre);
    r.TitreQuestion.Affecter(l.TitreQuestion);
    r.Signataire.Affecter(l.Signataire);
    r.Debut = l.Debut;
    r.Fin = l.Fin;
    r.GenreReponse.Affecter(l.GenreReponse);
    r.Enumere = l.Enumere;
    r.Public.Affecter(l.Public);
    r.TailleReponse = l.TailleReponse;
    r.Corps = l.Corps;
}

LigneInfoDiverseTravail DeRangee(const RangeeTravailInfo& r) {
    LigneInfoDiverseTravail l;
    l.Ident = r.Ident;
    l.AutreCategorie = r.AutreCategorie;
    l.Etat = r.Etat;
    l.Categorie = r.Categorie;
    l.DateCreation = r.DateCreation;
    l.Titre = r.Titre.Texte();
    l.TitreQuestion = r.TitreQuestion.Texte();
    l.Signataire = r.Signataire.Texte();
    l.Debut = r.Debut;
    l.Fin = r.Fin;
    l.GenreReponse = r.GenreReponse.Texte();
    l.Enumere = r.Enumere;
    l.Public = r.Public.Texte();
    l.TailleReponse = r.TailleReponse;
    l.Corps = r.Corps;
    return l;
}

// The work row of that ident made current.
bool PlacerRangee(uint32_t ident) {
    // No index has the ident in its key, hence the walk over the rows. It moves the table's
    // cursor, so the callers save the position first.
    if (!TableTravailInfos || ident == 0) return false;
    for (bool ok = StockageAllerAuPremier(TableTravailInfos, kIndexTravailCategorie); ok;
         ok = StockageAllerAuSuivant(TableTravailInfos, kIndexTravailCategorie))
        if (Rangee().Ident == ident) return true;
    return false;
}

TTableStockage* TableInfos() { return UniteInformationsDiverses().Table(); }

// Turns the current item into a list line; the caller must have placed the cursor on it. The state
// is worked out for the given day and is not refreshed later by itself.
LigneInfoDiverseTravail LigneDeInfoCourante(uint32_t categorieChoisie, double aujourdhui) {
    const InformationDiverse& i = InformationDiverseCourante();
    LigneInfoDiverseTravail l;
    l.Ident = i.Ident;
    l.Categorie = i.NumeroCategorie;
    l.AutreCategorie = i.NumeroCategorie != categorieChoisie ? 1 : 0;
    l.Etat = EtatPublicationInfoDiverse(i.InfoPubliee != 0, i.DateDePublicationDebut, i.DateDePublicationFin, aujourdhui);
    l.DateCreation = i.DateCreation;
    l.Titre = i.Titre.Texte();
    l.TitreQuestion = i.TitreQuestion.Texte();
    l.Signataire = i.Signataire.Texte();
    l.Debut = i.DateDePublicationDebut;
    l.Fin = i.DateDePublicationFin;
    GenreReponseVersTexte(i.GenreReponse, l.GenreReponse);
    l.Enumere = i.NumeroEnumere;
    l.TailleReponse = i.TailleReponse;
    l.Corps = i.CorpsMessage;
    l.Public = TextePublicInfoDiverseDe(i.Ident);
    return l;
}

// Some item other than `sauf` has that title, whatever the case of its letters.
bool TitrePrisInfo(const std::string& titre, uint32_t sauf) {
    TTableStockage* t = TableInfos();
    if (!t) return false;
    ShortString<254> cherche;
    cherche.Affecter(titre);
    bool pris = false;
    ParcourirNumeros(t, [&] {
        const InformationDiverse& i = InformationDiverseCourante();
        pris = i.Ident != sauf && ComparerChaineCourte(&i.Titre, &cherche, sizeof cherche) == 0;
        // True ends the walk; otherwise the next item would overwrite the answer. The walk uses
        // the items' own cursor, so a caller that still needs an item places it again.
        return pris;
    });
    return pris;
}

} // namespace

// Both ends of the period count: for 10 to 12, day 12 is published and day 13 is outside. The full
// value is compared, so 12.5 is already outside. An unpublished item gives kInfoNonPubliee
// whatever its dates.
int32_t EtatPublicationInfoDiverse(bool publiee, double debut, double fin, double aujourdhui) {
    if (!publiee) return kInfoNonPubliee;
    return debut <= aujourdhui && aujourdhui <= fin ? kInfoPubliee : kInfoHorsPeriode;
}

uint32_t IndexDeColonneDeTri(const std::string& colonne) {
    static const std::map<std::string, uint32_t> index = {{"ColPublie", kIndexTravailEtat},        {"ColTitre", kIndexTravailTitre},
                                                          {"ColDateCreation", kIndexTravailCreation}, {"ColSignataire", kIndexTravailSignataire},
                                                          {"ColValidite", kIndexTravailValidite},  {"ColReponse", kIndexTravailReponse}};
    const auto it = index.find(colonne);
    return it == index.end() ? kIndexTravailCategorie : it->second;
}

// Rebuilds the table from nothing, releasing the previous one first. Without an items table the
// work table still exists but is empty, and rows can be added to it.
void TravailInfosDiversesCreer(uint32_t categorie, double aujourdhui) {
    TravailInfosDiversesLiberer();
    if (!StockageCreerTable(TableTravailInfos, 0, sizeof(RangeeTravailInfo), 7)) return;
    DefinirIndexTravail();
    CategorieTravailInfos = categorie;
    TTableStockage* t = TableInfos();
    if (!t) return;
    TPositionSauvee position(t);
    std::vector<LigneInfoDiverseTravail> lignes;
    ParcourirNumeros(t, [&] {
        lignes.push_back(LigneDeInfoCourante(categorie, aujourdhui));
        return false;
    });
    for (const LigneInfoDiverseTravail& l : lignes) {
        // one row per title: a row with it already keeps its place
        auto& r = Rangee();
        // This first fill only supplies the search key, which is the flag and the title together.
        // Items with the same title are therefore merged when both are in the chosen category or
        // both outside it.
        VersRangee(l, r);
        StockageChercherCle(TableTravailInfos, kIndexTravailTitre);
        if (StockageStatut == 1) continue;
        // Filled again because the search may have loaded another row into the buffer.
        VersRangee(l, Rangee());
        StockageAjouterRecord(TableTravailInfos);
    }
}

void TravailInfosDiversesLiberer() {
    StockageLibererTable(TableTravailInfos);
    TableTravailInfos = nullptr;
}

bool TravailInfosDiversesExiste() { return TableTravailInfos != nullptr; }

void TravailInfosDiversesChoisirCategorie(uint32_t categorie) {
    CategorieTravailInfos = categorie;
    if (!TableTravailInfos) return;
    // The walk takes no index, since the flag changed here is part of the sorted keys.
    ParcourirNumeros(TableTravailInfos, [&] {
        const uint8_t autre = Rangee().Categorie != categorie ? 1 : 0;
        // Only rows whose flag changes are written: going from category 3 to 5, rows of 3 become
        // 1, rows of 5 become 0 and rows of 7 are left alone.
        if (Rangee().AutreCategorie != autre) {
            Rangee().AutreCategorie = autre;
            StockageModifierRecord(TableTravailInfos);
        }
        return false;
    });
}

// Lists the chosen category only. The flag leads the key, so the loop can stop at the first row
// flagged 1: flags 0, 0, 1, 1 give two lines. An index outside the accepted range is replaced by
// the title index.
std::vector<LigneInfoDiverseTravail> TravailInfosDiversesLignes(uint32_t index) {
    std::vector<LigneInfoDiverseTravail> lignes;
    if (!TableTravailInfos) return lignes;
    if (index < kIndexTravailEtat || index > kIndexTravailReponse) index = kIndexTravailTitre;
    TPositionSauvee position(TableTravailInfos);
    for (bool ok = StockageAllerAuPremier(TableTravailInfos, index); ok && Rangee().AutreCategorie == 0;
         ok = StockageAllerAuSuivant(TableTravailInfos, index))
        lignes.push_back(DeRangee(Rangee()));
    return lignes;
}

// Adding an ident already in the table rewrites its row instead of making a second one. Ident 0 is
// never found, so it is added as a new row.
bool TravailInfosDiversesAjouter(const LigneInfoDiverseTravail& ligne) {
    if (!TableTravailInfos) return false;
    TPositionSauvee position(TableTravailInfos);
    if (PlacerRangee(ligne.Ident)) return TravailInfosDiversesModifier(ligne);
    VersRangee(ligne, Rangee());
    return StockageAjouterRecord(TableTravailInfos);
}

// Replaces the whole row, so the line must be complete and not just carry the changed fields. A
// new category also changes the flag, and with it whether the row is listed.
bool TravailInfosDiversesModifier(const LigneInfoDiverseTravail& ligne) {
    if (!TableTravailInfos) return false;
    TPositionSauvee position(TableTravailInfos);
    if (!PlacerRangee(ligne.Ident)) return false;
    VersRangee(ligne, Rangee());
    return StockageModifierRecord(TableTravailInfos);
}

bool TravailInfosDiversesSupprimer(uint32_t ident) {
    if (!TableTravailInfos) return false;
    TPositionSauvee position(TableTravailInfos);
    if (!PlacerRangee(ident)) return false;
    return StockageSupprimerRecord(TableTravailInfos);
}

bool TravailInfosDiversesLire(uint32_t ident, LigneInfoDiverseTravail& ligne) {
    if (!TableTravailInfos) return false;
    TPositionSauvee position(TableTravailInfos);
    if (!PlacerRangee(ident)) return false;
    ligne = DeRangee(Rangee());
    return true;
}

// ---- The items ----------------------------------------------------------------------------------

bool InformationDiversePlacerParIdent(uint32_t ident) {
    return ident != 0 && TableInfos() && UniteInformationsDiverses().TrouverParIdent(ident);
}

bool LigneInfoDiverseDeIdent(uint32_t ident, uint32_t categorieChoisie, double aujourdhui, LigneInfoDiverseTravail& ligne) {
    TTableStockage* t = TableInfos();
    if (!t) return false;
    TPositionSauvee position(t);
    if (!InformationDiversePlacerParIdent(ident)) return false;
    ligne = LigneDeInfoCourante(categorieChoisie, aujourdhui);
    return true;
}

// Joins civility, surname and first name with single spaces, leaving out empty parts. The result
// is empty outside teacher mode or when the teacher's record cannot be read.
std::string SignataireInfoDiverseParDefaut() {
    if (!ModeEnseignant()) return {};
    const auto p = LireEnregistrement<Professeur>(ProfesseurConnecte);
    if (!p) return {};
    std::string civilite;
    if (TTableStockage* t = UniteProfesseurs().Table()) {
        TPositionSauvee position(t);
        if (StockageAllerAuRecord(t, ProfesseurConnecte)) civilite = LireCiviliteProfesseurCourant();
    }
    std::string s = civilite;
    for (const std::string& partie : {p->Nom.Texte(), p->Prenom.Texte()})
        if (!partie.empty()) s += (s.empty() ? "" : " ") + partie;
    return s;
}

// Creates an unpublished item with an empty body and no answer kind. Its period runs from the
// first day of the year to 363 days later: a first day of 1000 gives 1000 to 1363. On success
// ligne holds the line of the new item, which the creation has left current.
EcritureInfoDiverse CreerInfoDiverseDeListe(uint32_t categorie, const std::string& titre, double aujourdhui, double premierJourAnnee,
                                            LigneInfoDiverseTravail& ligne) {
    if (!TableInfos() || ReseauRefuserChangement()) return EcritureInfoDiverse::Refusee;
    const std::string coupe = titre.substr(0, kLongueurTitreInfo);
    const std::string signataire = SignataireInfoDiverseParDefaut();
    TCrochetTable crochet;
    if (TitrePrisInfo(coupe, 0)) return EcritureInfoDiverse::TitrePris;
    const uint32_t corps = CreerTexteChaine("");
    if (!InformationDiverseCreer(categorie, 0, coupe, "", signataire, kReponseAucune, aujourdhui, premierJourAnnee,
                                 premierJourAnnee + 363, false, corps, 100)) {
        // the body goes with the item that was not made
        if (corps) SupprimerTexteChaine(corps);
        return TitrePrisInfo(coupe, 0) ? EcritureInfoDiverse::TitrePris : EcritureInfoDiverse::Refusee;
    }
    ligne = LigneDeInfoCourante(categorie, aujourdhui);
    return EcritureInfoDiverse::Fait;
}

EcritureInfoDiverse RenommerInfoDiverseDeListe(uint32_t ident, const std::string& titre) {
    if (!TableInfos() || ReseauRefuserChangement()) return EcritureInfoDiverse::Refusee;
    const std::string coupe = titre.substr(0, kLongueurTitreInfo);
    TCrochetTable crochet;
    if (!InformationDiversePlacerParIdent(ident)) return EcritureInfoDiverse::Disparue;
    if (InformationDiverseCourante().InfoPubliee != 0) return EcritureInfoDiverse::Refusee;
    // The item itself is left out of the search, so a change in the case of its letters alone is
    // allowed.
    if (TitrePrisInfo(coupe, ident)) return EcritureInfoDiverse::TitrePris;
    // The title search moved the cursor, so the item is placed again before it is read and
    // changed.
    if (!InformationDiversePlacerParIdent(ident)) return EcritureInfoDiverse::Disparue;
    if (InformationDiverseCourante().Titre.Texte() == coupe) return EcritureInfoDiverse::Fait;
    if (!InformationDiverseModifierTitre(coupe)) return TitrePrisInfo(coupe, ident) ? EcritureInfoDiverse::TitrePris : EcritureInfoDiverse::Refusee;
    return EcritureInfoDiverse::Fait;
}

// For the title Sortie, n = 1 gives "Copie de Sortie" and n = 2 gives "Copie (2) de Sortie". The
// number stands in front, so cutting a long title does not remove it and the copies stay
// different.
std::string TitreCopieInfoDiverse(const std::string& titre, int n) {
    std::string t = "Copie ";
    if (n >= 2) t += "(" + std::to_string(n) + ") ";
    t += "de " + titre;
    return t.substr(0, kLongueurTitreInfo);
}

// The copy takes over the category, question, answer settings, period, body and public, but it is
// unpublished, created today and signed by the default signatory. categorieChoisie affects only
// the flag of the returned line.
EcritureInfoDiverse DupliquerInfoDiverseDeListe(uint32_t ident, double aujourdhui, uint32_t categorieChoisie,
                                                LigneInfoDiverseTravail& copie) {
    if (!TableInfos() || ReseauRefuserChangement()) return EcritureInfoDiverse::Refusee;
    const std::string signataire = SignataireInfoDiverseParDefaut();
    TCrochetTable crochet;
    if (!InformationDiversePlacerParIdent(ident)) return EcritureInfoDiverse::Disparue;
    // Copied by value, because the title search and the creation make other records current.
    const InformationDiverse source = InformationDiverseCourante();
    const uint32_t numeroSource = StockageNumeroRecordCourant(TableInfos());
    std::string titre;
    for (int n = 1; n <= kNombreCopiesInfo && titre.empty(); ++n)
        if (const std::string t = TitreCopieInfoDiverse(source.Titre.Texte(), n); !TitrePrisInfo(t, 0)) titre = t;
    // ten titles taken: nothing at all
    if (titre.empty()) return EcritureInfoDiverse::TitrePris;
    std::string corpsSource;
    if (source.CorpsMessage) RecupererTexteChaine(source.CorpsMessage, corpsSource);
    const std::vector<uint32_t> classes = ClassesDeInformationDiverse(numeroSource);
    const std::vector<uint32_t> groupes = GroupesDeInformationDiverse(numeroSource);
    // The copy gets a body text of its own, so deleting one item's text leaves the other's in
    // place.
    const uint32_t corps = CreerTexteChaine(corpsSource);
    if (!InformationDiverseCreer(source.NumeroCategorie, source.NumeroEnumere, titre, source.TitreQuestion.Texte(), signataire,
                                 source.GenreReponse, aujourdhui, source.DateDePublicationDebut, source.DateDePublicationFin, false,
                                 corps, source.TailleReponse)) {
        if (corps) SupprimerTexteChaine(corps);
        return EcritureInfoDiverse::Refusee;
    }
    // The relations are tied to the record number, which exists only once the item is created; it
    // is read before they can move the cursor.
    const uint32_t numero = StockageNumeroRecordCourant(TableInfos());
    const uint32_t identCopie = InformationDiverseCourante().Ident;
    LongSet ensemble;
    LongSetInitialiser(ensemble);
    for (uint32_t c : classes) LongSetAjouter(c, ensemble);
    if (ensemble.Nombre) CreerRelationsInfoDiverseClasseDuTableau(ensemble, numero);
    // Emptied between the two uses, or the class numbers would be taken for groups.
    LongSetVider(ensemble);
    for (uint32_t g : groupes) LongSetAjouter(g, ensemble);
    if (ensemble.Nombre) RelationsGroupeInfosDiversesCreerListe(ensemble, numero);
    LongSetLiberer(ensemble);
    if (!InformationDiversePlacerParIdent(identCopie)) return EcritureInfoDiverse::Disparue;
    copie = LigneDeInfoCourante(categorieChoisie, aujourdhui);
    return EcritureInfoDiverse::Fait;
}

uint32_t CompterReponsesInfoDiverseDe(uint32_t ident) {
    TTableStockage* t = TableInfos();
    if (!t) return 0;
    TPositionSauvee position(t);
    return InformationDiversePlacerParIdent(ident) ? InformationDiverseCompterReponses() : 0;
}

EcritureInfoDiverse SupprimerInfoDiverseDeListe(uint32_t ident) {
    if (!TableInfos() || ReseauRefuserChangement()) return EcritureInfoDiverse::Refusee;
    TCrochetTable crochet;
    if (!InformationDiversePlacerParIdent(ident)) return EcritureInfoDiverse::Disparue;
    InformationDiverseSupprimer();
    // Success is judged by looking for the ident again: if it is still found, the deletion was
    // refused.
    return InformationDiversePlacerParIdent(ident) ? EcritureInfoDiverse::Refusee : EcritureInfoDiverse::Fait;
}

EcritureInfoDiverse ChangerCategorieInfoDiverseDeListe(uint32_t ident, uint32_t categorie) {
    if (!TableInfos() || ReseauRefuserChangement()) return EcritureInfoDiverse::Refusee;
    TCrochetTable crochet;
    if (!InformationDiversePlacerParIdent(ident)) return EcritureInfoDiverse::Disparue;
    if (InformationDiverseCourante().NumeroCategorie == categorie) return EcritureInfoDiverse::Fait;
    return InformationDiverseModifierCategorie(categorie) ? EcritureInfoDiverse::Fait : EcritureInfoDiverse::Refusee;
}

// Class names come first, then group names, as in "6A, 6B, Latin". A class or group that cannot be
// read is skipped and leaves no stray comma. The text is cut at 255, possibly in the middle of a
// name.
std::string TextePublicInfoDiverseDe(uint32_t ident) {
    TTableStockage* t = TableInfos();
    if (!t) return {};
    uint32_t numero = 0;
    {
        TPositionSauvee position(t);
        if (!InformationDiversePlacerParIdent(ident)) return {};
        numero = StockageNumeroRecordCourant(t);
    }
    std::string texte;
    const auto ajouter = [&](const std::string& nom) {
        if (!texte.empty()) texte += ", ";
        texte += nom;
    };
    for (uint32_t c : ClassesDeInformationDiverse(numero))
        if (const auto classe = LireEnregistrement<Classe>(c)) ajouter(classe->Nom.Texte());
    for (uint32_t g : GroupesDeInformationDiverse(numero))
        if (const auto groupe = LireEnregistrement<Groupe>(g)) ajouter(groupe->Nom.Texte());
    return texte.substr(0, kLongueurPublicInfo);
}

// Empty when the item is missing or has no body. Only the number of the text is taken under the
// saved position; the text itself is read afterwards.
std::string CorpsInfoDiverseDe(uint32_t ident) {
    TTableStockage* t = TableInfos();
    if (!t) return {};
    uint32_t corps = 0;
    {
        TPositionSauvee position(t);
        if (!InformationDiversePlacerParIdent(ident)) return {};
        corps = InformationDiverseCourante().CorpsMessage;
    }
    std::string texte;
    if (corps) RecupererTexteChaine(corps, texte);
    return texte;
}

} // namespace tvl
