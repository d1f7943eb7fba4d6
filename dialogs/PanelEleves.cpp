/*
 * Builds, sorts and draws the pupil list panel and passes its selection on to the other screens.
 * The chosen classes or groups become rows in TableLignesEleves, one per pupil, while
 * TableTriEleves holds the sort keys and points to each row by record number. Drawing and
 * selection go from displayed position to sort record, to row, to pupil, moving the current record
 * of each table, so these positions are shared state that callers save where it matters. A rebuild
 * creates the tables, adds rows, sets the row count, computes keys and reselects, in that order. A
 * change of selection then refreshes the shared pupil lists and fires the named hooks.
 */
#include "dialogs/PanelEleves.h"

#include <QDate>
#include <QFontMetrics>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/IdentiteLignes.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/PanelElevesEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/ResultatsPourEcrans.h"
#include "controls/VclDessin.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/EditionsPanelEleves.h"
#include "dialogs/TablesDeTri.h"
#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "people/pupils/EcnEleve.h"
#include "platform/vcl/Builder.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/EtatBase.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlRelationGroupeClasse.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {

bool PanelElevesSelectionAffiche = false;
TFicheListeElevesSelection* FicheListeElevesSelection = nullptr;
// Both tables are replaced at each rebuild and freed at finalisation, so a record number or
// position taken from them must not be kept across a rebuild.
TTableStockage* TableLignesEleves = nullptr;
TTableStockage* TableTriEleves = nullptr;
// Kept outside the list control so that the chosen sort column survives a new declaration of the
// columns.
std::string ColonneTriEleves = "ColAffichageNomEleve";
bool TriInverseEleves = false;
// Displayed positions are read through this index, so switching it reverses the list. The keys for
// classes and averages put it back to ascending.
uint32_t IndexAffichageEleves = kIndexTriCroissant;
// Copy of the pupil the other screens work on, refilled at each change of selection; it does not
// follow the table's current record.
Eleve EleveCourantCopie{};

namespace {

using vcl::TRect;
constexpr uint32_t kFormatPanelEleves = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
// These numbers must agree with the indexes declared in CreerTablesPanelElevesSelection.
constexpr uint32_t kIndexLignePosition = 1, kIndexLigneNom = 2;

// Pupil record numbers, which stay meaningful when the rows are rebuilt. The compared list can
// also hold 0, the place of a pupil who was deselected.
std::vector<uint32_t> gElevesCourants, gCompares;
// Holds a single saved row, 0 meaning there is nothing to restore.
uint32_t gRecordLigneSauve = 0;

TFicheListeElevesSelection* F_PanelEleves() { return FicheListeElevesSelection; }
// Dereferences the form without a test, so callers must know that the form exists.
TVyxSortedStringList* L_PanelEleves() { return FicheListeElevesSelection->ListeElevesSelection; }
uint8_t GenrePanelEleves() { return GenreRessourceCoquille(); }
int PagePanelEleves(int onglet) { return PageOngletCoquille(onglet); }
bool Montre(EcranPanel e) { return EcranAfficheCoquille(e); }

} // namespace

// ---- L'état de la coquille -----------------------------------------------------------------------

int PageOngletCoquille(int onglet) {
    // An unknown tab gives page 0, the same value as a tab really on page 0.
    return onglet >= 0 && onglet < kNombreOnglets ? PagesOnglets[size_t(onglet)] : 0;
}

uint8_t GenreRessourceCoquille() {
    switch (GenreSelectionCourante()) {
        case kVueRessourceGroupes: return kPanneauGroupes;
        // With no resource kind chosen the panel behaves as for classes.
        case kVueRessourceAucune:
        case kVueRessourceClasses: return kPanneauClasses;
        default: return kPanneauAutre;
    }
}

std::vector<uint32_t> SelectionRessourceCoquille() {
    const uint8_t genre = GenreRessourceCoquille();
    // Any other kind of resource has no selection here, which leads to an empty pupil list.
    if (genre != kPanneauClasses && genre != kPanneauGroupes) return {};
    const auto& choisis =
        SelectionRessources[genre == kPanneauClasses ? kVueRessourceClasses : kVueRessourceGroupes].OrdreSelection();
    if (!choisis.empty()) return choisis;
    // les listes de ressources qui ne tiennent pas encore l'état de la fenêtre
    return genre == kPanneauClasses ? ClassesSelectionnees() : GroupesSelectionnes();
}

void ActualiserRessourceCoquille() {
    // The routine may be unset, and calling an empty std::function throws, hence the test.
    if (const auto& actualiser = SelectionRessources.Courante().Actualiser) actualiser();
}

bool EcranAfficheCoquille(EcranPanel ecran) {
    const TEcransAncres& a = EcransAncres;
    switch (ecran) {
        case EcranPanel::FicheEleve: return a.FicheEleve;
        case EcranPanel::FicheBrevet: return a.FicheBrevet;
        case EcranPanel::SuiviPluriannuel: return a.SuiviPluriannuel;
        case EcranPanel::Orientation: return a.Orientation;
        case EcranPanel::RecapAbsencesEleve: return a.RecapAbsencesEleve;
        case EcranPanel::SuiviAbsences: return a.SuiviAbsences;
        case EcranPanel::SuivisEleve: return a.SuivisEleve;
        case EcranPanel::Bulletin: return a.Bulletin;
        case EcranPanel::Releve: return a.Releve;
        case EcranPanel::GrilleAbsencesProfesseurs: return a.GrilleAbsencesProfesseurs;
        case EcranPanel::Dispenses: return a.Dispenses;
        // The page number means something only while the pupil sheet itself is shown, so both are
        // checked.
        case EcranPanel::PageFicheEleve2: return a.FicheEleve && a.PageFicheEleve == 2;
    }
    return false;
}

int HauteurZoneVueCoquille() { return DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ZoneTravail.Hauteur : 0; }
int HauteurZoneHauteCoquille() { return DispositionFenetrePrincipale ? DispositionFenetrePrincipale->HauteurZoneHaute : 0; }
int LargeurListeMaxCoquille() {
    const int l = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->LargeurListeMax : 0;
    // Without a layout, or with a zero limit, the value is large enough that the width computed
    // for the list wins.
    return l > 0 ? l : 100000;
}
bool GrandesPolicesCoquille() { return GrandesPolices; }
// The identifier counts only while a teacher is connected; otherwise 0 is returned whatever the
// variable still contains.
uint32_t IdentProfesseurConnecteCoquille() { return ProfesseurConnecte ? IdentProfesseurConnecte : 0; }
uint32_t NumeroProfesseurConnecteCoquille() { return ProfesseurConnecte; }
bool ModificationPermiseCoquille() { return EstAdministrateurEnModification() && !EtatUtilisateur.Verrouille; }
uint32_t CouleurOngletCoquille() { return CouleurOngletCourant(); }

std::vector<uint32_t> SelectionPanelEleves() {
    return SelectionRessourceCoquille();
}

namespace {

std::vector<uint32_t> SelectionCourante() { return SelectionPanelEleves(); }

int32_t& MoyenneTri() {
    // The average, in hundredths, lives in the spare bytes of the current sort record, and this
    // check stops the build if those bytes become too few. The reference follows the current
    // record, so a value written through it has to be stored with that record.
    static_assert(sizeof(LigneTableDeTri::Libre) >= sizeof(int32_t));
    return *reinterpret_cast<int32_t*>(LigneTri(TableTriEleves).Libre);
}

// La ligne de tri à cette position affichée.
bool AllerALigneTriAffichee(int position) {
    // Testing for a positive position before the conversion matters: a negative number would turn
    // into a huge unsigned one.
    return TableTriEleves && position > 0 && StockageAllerALaPosition(TableTriEleves, IndexAffichageEleves, uint32_t(position));
}

// Les enregistrements d'une ligne de la liste : la ligne de tri à la position, sa ligne, son élève.
bool AllerALigneAffichee(int position) {
    // On success the sort record, the row and the pupil are all current, which is what the column
    // texts read. On failure some of the three may already have moved.
    if (!AllerALigneTriAffichee(position)) return false;
    if (!StockageAllerAuRecord(TableLignesEleves, LigneTri(TableTriEleves).Enregistrement)) return false;
    return StockageAllerAuRecord(UniteEleves().Table(), LigneEl().NumeroEleve);
}

// L'élève de la ligne affichée (depuis 1), curseurs gardés : rien après la dernière ligne, 0 pour
// une ligne sans son élève.
std::optional<uint32_t> EleveDeLigneAffichee(int position) {
    if (!TableTriEleves || !TableLignesEleves || !UniteEleves().Table()) return std::nullopt;
    TPositionSauvee tri(TableTriEleves), lignes(TableLignesEleves), eleves(UniteEleves().Table());
    // The sort row is tested apart from the rest to tell two cases apart: no sort row means the
    // end of the list, while a sort row whose pupil cannot be reached gives 0 and lets the caller
    // go on.
    if (!AllerALigneTriAffichee(position)) return std::nullopt;
    return AllerALigneAffichee(position) ? LigneEl().NumeroEleve : 0;
}

// La ligne de l'élève de ce rang dans l'ordre des noms, rendue courante.
bool TrouverLigneEleve(uint32_t position) {
    if (!TableLignesEleves || StockageNombreRecords(TableLignesEleves) == 0) return false;
    // The key to look for is written straight into the record buffer, so any row being prepared
    // there would be altered. A search that returns something is not yet an exact match, which is
    // why the field is compared again afterwards.
    LigneEl().PositionEleve = position;
    return StockageChercherCle(TableLignesEleves, kIndexLignePosition) != 0 && LigneEl().PositionEleve == position;
}

// La ligne de tri de cette ligne, rendue courante.
bool TrouverLigneTri(uint32_t enregistrement) {
    if (!TableTriEleves || StockageNombreRecords(TableTriEleves) == 0) return false;
    // Same search by buffer as for rows, and the same second comparison to reject a neighbouring
    // record.
    LigneTri(TableTriEleves).Enregistrement = enregistrement;
    return StockageChercherCle(TableTriEleves, kIndexTriEnregistrement) != 0 &&
           LigneTri(TableTriEleves).Enregistrement == enregistrement;
}

// La position affichée de la ligne de TableLignesEleves à cette position d'index 1.
int PositionAfficheeDeLigne(uint32_t positionLigne) {
    // Goes from row position to row record, then to its sort record, then to the place in the
    // index now displayed. Positions in the row index do not depend on the sort, so they can be
    // kept while the display order changes; 0 means the row or its sort record was not found.
    if (!StockageAllerALaPosition(TableLignesEleves, kIndexLignePosition, positionLigne)) return 0;
    if (!TrouverLigneTri(StockageNumeroRecordCourant(TableLignesEleves))) return 0;
    return int(StockagePositionCourante(TableTriEleves, IndexAffichageEleves));
}

// The place of the current pupil in the name index serves as the key of a row, which makes numeric
// order equal to name order. Adding or renaming a pupil can shift these places, so the rows have
// to be rebuilt afterwards.
uint32_t PositionNomEleve() { return StockagePositionCourante(UniteEleves().Table(), UniteEleves().Description().IndexNom); }

// Le libellé de l'examen scolaire de l'élève courant.
std::string LibelleExamenEleve() {
    const uint32_t examen = EleveCourant().ExamenScolaire;
    return LibelleExamenScolaire(examen);
}

// Les classes de l'élève courant : sur l'année tant que la fiche brevet est montrée (la colonne),
// sinon sur la période choisie (la clé de tri toujours).
std::string ClassesEleveCourant(bool selonEcran) {
    double d = 0, f = 0;
    // The screen matters only for the text of the column. The sort key passes false and so uses
    // the chosen period even when the column shows the whole year.
    if (selonEcran && Montre(EcranPanel::FicheBrevet))
        AnneeScolairePanel(d, f);
    else
        PeriodePanelElevesSelection(d, f, true);
    LongSet classes{};
    // The set is initialised before use and freed before returning; an early return added between
    // the two would leave it allocated.
    LongSetInitialiser(classes);
    EleveAjouterClassesEntreDates(classes, d, f);
    std::string texte;
    TUniteTable& u = UniteClasses();
    TPositionSauvee garde(u.Table());
    // The set is indexed from 1 to Nombre inclusive. A class whose record cannot be reached is
    // left out, and the separator goes in only between names, giving for example 3A, 3B.
    for (uint32_t i = 1; i <= classes.Nombre; ++i)
        if (StockageAllerAuRecord(u.Table(), classes[i])) {
            if (!texte.empty()) texte += ", ";
            texte += EnregistrementCourant<Classe>(u.Table()).Nom.Texte();
        }
    LongSetLiberer(classes);
    return texte;
}

std::string DateCourte(double date) {
    // Zero stands for an unknown date and shows as nothing.
    if (date <= 0) return {};
    // Dates count days from 30 December 1899, so 2 gives 01/01/1900. The conversion to an integer
    // drops the time of day.
    const QDate d = QDate(1899, 12, 30).addDays(int64_t(date));
    return d.toString("dd/MM/yyyy").toStdString();
}

// ---- Construction des lignes ----------------------------------------------------------------

struct Parcours {
    // One of these structures is filled for each chosen class or group and travels through the
    // table walk as an untyped pointer, so it must outlive that walk.
    double debut, fin;
    // True for a walk over a group, where being met in the walk is enough to count as a member.
    bool groupe;
    uint32_t ressource;
    // Place of the class or group in its own name index, not a record number; ClasseEleveDuPanneau
    // converts it back.
    uint32_t positionRessource;
    bool moyennes;
    // The first chosen resource. Averages are asked for this one, even for a pupil who comes from
    // another chosen resource.
    uint32_t premiere;
};

// Adds the current pupil of the walk as a row with its sort record, or completes the row the pupil
// already has from an earlier class or group. The pupil's position in the name index decides
// whether the row exists, so a pupil met several times appears once.
void AjouterLigneEleve(Parcours& p) {
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    // A class walk can present pupils who are not members over the period; they stay in the list
    // but are marked, and some tabs draw them in italics.
    const bool membre = p.groupe || EleveEstDansClasse(p.ressource, p.debut, p.fin);
    // les suivis d'un élève : seuls les élèves qui ont un événement du genre choisi sur la période
    if (Montre(EcranPanel::SuivisEleve) && !EleveADesEvenementsDuGenre(VieScolaire.GenreEvenement, p.debut, p.fin)) return;
    const uint32_t position = PositionNomEleve();
    if (TrouverLigneEleve(position)) {
        LigneEl().NomEleve = EleveCourant().Nom;
        // The first resource in which the pupil is a member keeps the row. If class A lists the
        // pupil as a non-member and class B as a member, the row moves to B, and a later class C
        // changes nothing more.
        if (membre && !LigneEl().Membre) {
            LigneEl().PositionClasseOuGroupe = p.positionRessource;
            LigneEl().Membre = 1;
        }
        StockageModifierRecord(TableLignesEleves);
        return;
    }
    LigneEleve& l = LigneEl();
    // The search just made left its key in this buffer, so the whole record is cleared before it
    // is filled.
    l = {};
    l.PositionEleve = position;
    l.PositionClasseOuGroupe = p.positionRessource;
    l.NumeroEleve = eleve;
    l.NomEleve = EleveCourant().Nom;
    l.Membre = membre;
    if (!StockageAjouterRecord(TableLignesEleves)) return;
    // The sort record comes second because it needs the record number that the row has just
    // received.
    LigneTableDeTri& t = LigneTri(TableTriEleves);
    t = {};
    t.Enregistrement = StockageNumeroRecordCourant(TableLignesEleves);
    // Set after the clearing above, which would otherwise wipe it. The value -1 means no average
    // and is displayed as an empty cell.
    MoyenneTri() = p.moyennes ? NotesEcrans.MoyenneGenerale(eleve, p.premiere) : -1;
    StockageAjouterRecord(TableTriEleves);
}

bool RappelLigneEleve(void* donnees) {
    AjouterLigneEleve(*static_cast<Parcours*>(donnees));
    // Returning false lets the walk go on to the next pupil.
    return false;
}

void CreerTablesPanelElevesSelection() {
    StockageLibererTable(TableLignesEleves);
    TableLignesEleves = nullptr;
    StockageCreerTable(TableLignesEleves, 0, sizeof(LigneEleve), 2);
    // The index parts are described by the addresses of fields inside the table's record, so this
    // reference can only be taken once the table exists.
    auto& l = LigneEl();
    StockageDefinirIndex(TableLignesEleves, kIndexLignePosition, 1, true);
    StockageDefinirPartieCle(TableLignesEleves, 1, 1, &l.PositionEleve, 4, ComparerCardinal);
    StockageDefinirIndex(TableLignesEleves, kIndexLigneNom, 2, false);
    StockageDefinirPartieCle(TableLignesEleves, 2, 1, &l.NomEleve, sizeof l.NomEleve, ComparerChaineCourte);
    // The pupil position as second part separates pupils who share a name and gives them a fixed
    // order.
    StockageDefinirPartieCle(TableLignesEleves, 2, 2, &l.PositionEleve, 4, ComparerCardinal);
    CreerTableDeTri(TableTriEleves);
}

void LibererTablesPanelElevesSelection() {
    StockageLibererTable(TableLignesEleves);
    TableLignesEleves = nullptr;
    LibererTableDeTri(TableTriEleves);
}

// The number passed here is ignored by routines registered through InscrireSuiviEleveCourant.
void Avertir(SuiviEleve s) { RegistreCoquille().AppelerCrochets(NomSuiviEleve(s), 0); }

void AvertirEcransSuivants() {
    Avertir(SuiviEleve::ListeClasses);
    Avertir(SuiviEleve::ListeGroupes);
    // When the pupil sheet is shown it alone is told, in place of the group of result and
    // follow-up screens. The screens in the last loop are told in both cases.
    if (Montre(EcranPanel::FicheEleve)) {
        Avertir(SuiviEleve::FicheEleve);
    } else {
        for (SuiviEleve s : {SuiviEleve::Bulletin, SuiviEleve::Releve, SuiviEleve::ImpressionReleve, SuiviEleve::ImpressionBulletin,
                             SuiviEleve::Orientation,
                             SuiviEleve::SuiviPluriannuel, SuiviEleve::FicheBrevet, SuiviEleve::RecapAbsencesEleve,
                             SuiviEleve::SuivisEleve, SuiviEleve::RecapPunitions})
            Avertir(s);
    }
    for (SuiviEleve s : {SuiviEleve::PageInformations, SuiviEleve::GraphesResultats, SuiviEleve::AffectationModeles,
                         SuiviEleve::GrilleAbsencesEleve, SuiviEleve::Publipostage, SuiviEleve::Dispenses,
                         SuiviEleve::PunitionsProgrammees, SuiviEleve::SaisieSanction, SuiviEleve::PagePunitions})
        Avertir(s);
}

// ---- Dessin -----------------------------------------------------------------------------------------

void PreparerCellulePanelEleves(TVyxCustomList* liste, const TRect& r, TListVyxDrawState etat, bool italique) {
    auto& c = liste->Canvas();
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
    c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
    c.Font.SetStyle(italique ? vcl::fsItalic : 0);
    (void)r;
}

// Non-members stand out on tab 5 only, and not on its page 8.
bool ItaliqueNonMembre() { return OngletCourant == 5 && PagePanelEleves(5) != 8 && !LigneEl().Membre; }

TDessinColonne CellulePanelEleves(std::function<std::string()> texte, bool italique = false) {
    // The text routine takes no argument and reads the current records, so it can run only after
    // AllerALigneAffichee has succeeded. The guard restores the pupil table when the cell is
    // finished, after the text has been drawn.
    return [texte, italique](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
        TPositionSauvee g1(UniteEleves().Table());
        if (!AllerALigneAffichee(row - liste->FixedRows() + 1)) {
            PreparerCellulePanelEleves(liste, r, etat, false);
            // A row without its records is still painted, so that nothing from an earlier drawing
            // stays in the cell.
            liste->Canvas().FillRect(r);
            return;
        }
        PreparerCellulePanelEleves(liste, r, etat, italique && ItaliqueNonMembre());
        DessinerTexteCellule(liste->Canvas(), r, 2, 0, texte(), kFormatPanelEleves);
    };
}

TDessinColonne TitrePanelEleves(const char* cle) {
    return [cle](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.Font.SetColor(vcl::clBlack);
        c.Font.SetStyle(vcl::fsBold);
        DessinerTexteCellule(c, r, 2, 0, TraduireCle(cle), kFormatPanelEleves);
    };
}

TDessinColonne Creation(bool nom) {
    return [nom](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        c.Brush.Color = liste->CreateColor();
        c.Font.SetColor(vcl::clNavy);
        c.Font.SetStyle(vcl::fsBold);
        c.Font.SetSize(GrandesPolicesCoquille() ? 8 : 7);
        std::string texte;
        // While a creation is being entered, the row shows what has been typed so far, as held in
        // the shared copy. Otherwise the name column shows an invitation and the first name column
        // stays empty.
        if (liste->EtatSaisie & esCreation) {
            texte = nom ? EleveCourantCopie.Nom.Texte() : EleveCourantCopie.Prenom.Texte();
        } else if (nom) {
            // On tab 1 the line offers to add an existing pupil for a group, or for a class when
            // the teacher number is not 1; in the remaining cases it offers a new one.
            const bool ajouter = OngletCourant == 1 && (GenrePanelEleves() == kPanneauGroupes ||
                                                        (GenrePanelEleves() == kPanneauClasses && NumeroProfesseurConnecteCoquille() != 1));
            texte = TraduireCle(ajouter ? "TvlConstAjouter" : "TvlConstNouveau");
        }
        DessinerTexteCellule(c, r, 2, 0, texte, kFormatPanelEleves);
    };
}

// Les largeurs par classe de largeur 1 à 10.
constexpr int kLargeurNom[10] = {70, 70, 80, 100, 150, 215, 230, 230, 230, 230};
constexpr int kLargeurPrenom[10] = {75, 75, 90, 130, 160, 245, 260, 260, 260, 260};
constexpr int kLargeurPrenomExamen[10] = {75, 75, 90, 100, 110, 245, 260, 260, 260, 260};
// The entry mode uses this narrower set because it also shows the date of birth.
constexpr int kLargeurPrenomSaisie[10] = {75, 75, 90, 130, 160, 160, 160, 160, 160, 160};
constexpr int kLargeurExamen[10] = {50, 50, 50, 50, 60, 60, 80, 80, 80, 80};
constexpr int kLargeurClasse[10] = {90, 90, 90, 90, 140, 215, 230, 230, 230, 230};
constexpr int kLargeurMoyenne[10] = {70, 70, 70, 70, 80, 80, 100, 100, 100, 100};
constexpr int kPoliceGrande[10] = {8, 8, 8, 9, 10, 10, 10, 10, 10, 10};
constexpr int kPolicePetite[10] = {6, 7, 7, 7, 8, 8, 8, 8, 8, 8};

int ClasseLargeurPanelEleves() {
    const int c = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 1;
    // The width class runs from 1 to 10 and the arrays from 0 to 9. A class of 12 is brought back
    // to 10 and gives index 9; a class of 0 gives index 0.
    return std::clamp(c, 1, 10) - 1;
}

void AppliquerLargeursPanelElevesSelection() {
    auto* l = L_PanelEleves();
    // The list is hidden during the changes so that each new width is not painted on its own, and
    // shown again at the end.
    l->hide();
    const int c = ClasseLargeurPanelEleves();
    const int taille = GrandesPolicesCoquille() ? kPoliceGrande[c] : kPolicePetite[c];
    l->Liste->Font().SetSize(taille);
    l->Liste->Canvas().Font.SetSize(taille);
    const bool examen = l->EstColonneNommeeAffichee("ColAffichageExamenScolEleve");
    // The mode is fixed when the columns are declared, so the declaration must come before the
    // widths.
    const bool saisie = F_PanelEleves()->ModeSaisie();
    l->EcrireLargeurColonneNommee("ColAffichageNomEleve", kLargeurNom[c]);
    // The first name gives up room when the exam column is shown on tab 1: at width class 5 it
    // takes 110 instead of 160, and the exam column takes 60.
    l->EcrireLargeurColonneNommee("ColAffichagePrenomEleve", saisie ? kLargeurPrenomSaisie[c]
                                                                   : (OngletCourant == 1 && examen ? kLargeurPrenomExamen[c] : kLargeurPrenom[c]));
    l->EcrireLargeurColonneNommee("ColAffichageExamenScolEleve", kLargeurExamen[c]);
    l->EcrireLargeurColonneNommee("ColAffichageClasseEleve", kLargeurClasse[c]);
    l->EcrireLargeurColonneNommee("ColAffichageMoyenneEleve", kLargeurMoyenne[c]);
    l->EcrireLargeurColonneNommee("ColAffichagedateNaissanceEleve", kLargeurMoyenne[c]);
    if (!saisie) {
        const int h = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseHauteur : 1;
        // Row height grows by one from 16 for height class 1 up to 20 for class 5 and above. In
        // entry mode the height is left alone.
        l->Liste->SetDefaultRowHeight(h <= 1 ? 16 : h == 2 ? 17 : h == 3 ? 18 : h == 4 ? 19 : 20);
    }
    l->show();
}

// Une liste de ressources modifiable a sa ligne de création, la suppression et la modification ;
// en consultation, ni création ni suppression.
// Les options de la liste ; la ligne de création est la seconde ligne fixe, sous les titres.
void PoserOptions(TVyxOptions o) {
    auto* liste = L_PanelEleves()->Liste;
    liste->SetVyxOptions(o);
    const int fixes = (o & AvecCreation) ? 2 : 1;
    if (liste->FixedRows() == fixes) return;
    // The number of data rows is noted before the fixed rows change, since the difference would
    // mean something else afterwards.
    const int donnees = liste->RowCount() - liste->FixedRows();
    // There must be more rows than fixed ones when the fixed count is set, so a short list is
    // lengthened first and trimmed on the last line. With 1 fixed row and 5 pupils, adding the
    // creation row goes from 6 rows to 7 and still leaves 5 for data.
    if (liste->RowCount() <= fixes) liste->SetRowCount(fixes + 1);
    liste->SetFixedRows(fixes);
    liste->SetRowCount(fixes + std::max(0, donnees));
}

TVyxOptions ModifiableOuConsultation(TVyxOptions o, bool modifiable) {
    if (modifiable) return o | AvecCreation | AvecSuppression | AvecModification;
    // The modification option is left as it was received, so a caller that needs it off has to
    // clear it.
    return o & ~(AvecCreation | AvecSuppression);
}

bool ClasseCouranteEnTroisieme(uint32_t niveau3) {
    // A level of 0 means no such level was found; without this test it would match classes that
    // have no level.
    return niveau3 != 0 && UniteClasses().Table() && ClasseCourante().Niveau == niveau3;
}

bool RappelClasseEnTroisieme(void* donnees) {
    // The pair carries the level to look for and brings back the answer. Returning the answer also
    // stops the walk at the first class that fits.
    auto& trouve = *static_cast<std::pair<uint32_t, bool>*>(donnees);
    trouve.second = ClasseCouranteEnTroisieme(trouve.first);
    return trouve.second;
}

// La colonne du brevet sur la fiche de l'élève : une classe choisie de 3EME, un groupe choisi tiré
// d'une classe de 3EME ; sans choix, un niveau 3EME qui a des classes.
bool ExamenAfficheSurFiche() {
    const std::vector<uint32_t> selection = SelectionPanelEleves();
    if (selection.empty()) return ClassesExistentEnTroisieme();
    const uint32_t niveau3 = NiveauDeQuatriemeOuTroisieme(1);
    if (niveau3 == 0) return false;
    TUniteTable& classes = UniteClasses();
    if (!classes.Table()) return false;
    // The visits below move the class table, and the guard puts it back on every way out of the
    // function.
    TPositionSauvee gc(classes.Table());
    if (GenrePanelEleves() == kPanneauClasses) {
        // One class of the right level is enough, so the loop leaves at the first one.
        for (uint32_t c : selection)
            if (StockageAllerAuRecord(classes.Table(), c) && ClasseCouranteEnTroisieme(niveau3)) return true;
        return false;
    }
    if (GenrePanelEleves() != kPanneauGroupes || !UniteGroupes().Table()) return false;
    TPositionSauvee gg(UniteGroupes().Table());
    for (uint32_t g : selection) {
        if (!StockageAllerAuRecord(UniteGroupes().Table(), g)) continue;
        // A new pair for each group keeps the answer of one group from leaking into the next.
        std::pair<uint32_t, bool> trouve{niveau3, false};
        PourChaqueClasseDuGroupe(RappelClasseEnTroisieme, &trouve);
        if (trouve.second) return true;
    }
    return false;
}

// Les élèves, sur l'année, des classes dont le professeur connecté est professeur principal ; en
// troisième seulement, celles du niveau 3EME.
int ElevesDesClassesDuProfesseurPrincipal(bool troisiemeSeulement) {
    TUniteTable& classes = UniteClasses();
    const uint32_t prof = NumeroProfesseurConnecteCoquille();
    if (!classes.Table() || !UniteRelationsClasseEleve().Table()) return 0;
    const uint32_t niveau3 = troisiemeSeulement ? NiveauDeQuatriemeOuTroisieme(1) : 0;
    double debut = 0, fin = 0;
    AnneeScolairePanel(debut, fin);
    int total = 0;
    // Each branch returns false, so all classes are visited. Either of the two main teacher fields
    // is enough for a class to count.
    classes.Parcourir(0, [&] {
        const Classe& c = ClasseCourante();
        if (c.ProfPrincipal != prof && c.ProfPrincipal2 != prof) return false;
        // If the level does not exist this rejects every class, and the total is 0.
        if (troisiemeSeulement && !ClasseCouranteEnTroisieme(niveau3)) return false;
        total += int(ClasseCompterEleves(debut, fin));
        return false;
    });
    return total;
}

} // namespace

std::vector<uint32_t> ElevesAffichesPanelEleves() {
    std::vector<uint32_t> eleves;
    // The loop has no bound of its own: it ends at the first position without a sort row. A 0 in
    // the middle, for a row whose pupil is out of reach, is skipped without ending the list.
    for (int p = 1;; ++p) {
        const std::optional<uint32_t> e = EleveDeLigneAffichee(p);
        if (!e) break;
        if (*e) eleves.push_back(*e);
    }
    return eleves;
}

// ---- État partagé ------------------------------------------------------------------------------------

std::vector<uint32_t>& ElevesCourants() { return gElevesCourants; }
// Entries can be 0, so readers must skip them rather than take them for a pupil.
std::vector<uint32_t>& ElevesCompares() { return gCompares; }

std::string NomSuiviEleve(SuiviEleve s) {
    // The names are picked by the numeric value of the enumerator, so this array must keep the
    // same order and length as SuiviEleve. One misplaced entry would send notices to another
    // screen's hook.
    static const char* const noms[] = {"ListeClasses", "ListeGroupes", "FicheEleve", "Bulletin", "Releve",
                                       "ImpressionReleve", "Orientation", "SuiviPluriannuel", "FicheBrevet",
                                       "RecapAbsencesEleve", "SuivisEleve", "RecapPunitions", "PageInformations",
                                       "GraphesResultats", "AffectationModeles", "GrilleAbsencesEleve", "Publipostage",
                                       "Dispenses", "PunitionsProgrammees", "SaisieSanction", "ImpressionBulletin",
                                       "PagePunitions"};
    return std::string("SuiviEleveCourant/") + noms[size_t(s)];
}

void InscrireSuiviEleveCourant(SuiviEleve rang, std::function<void()> routine) {
    // The routine is moved into the hook, which therefore owns it, and the hook's numeric argument
    // is dropped.
    RegistreCoquille().AjouterCrochet(NomSuiviEleve(rang), [r = std::move(routine)](uint32_t) { r(); });
}

void AnneeScolairePanel(double& debut, double& fin) {
    // le premier jour de l'année des appartenances aux classes
    debut = PremiereDateAnneeRelations();
    // Counting both the first and the last day, 364 days later makes a span of 365 days.
    fin = debut + 364;
}

void PeriodePanelElevesSelection(double& debut, double& fin, bool groupes) {
    const int o = OngletCourant;
    // These tabs and screens look at the whole year rather than at the chosen period. A caller
    // that passes true for groupes skips this rule and gets the chosen period on every tab.
    if (!groupes && (o == 12 || o == 7 ||
                     (o == 5 && (Montre(EcranPanel::FicheBrevet) || Montre(EcranPanel::SuiviPluriannuel) ||
                                 Montre(EcranPanel::Orientation))))) {
        AnneeScolairePanel(debut, fin);
        return;
    }
    debut = AffichagePeriodes.Selection.DateDebut;
    fin = AffichagePeriodes.Selection.DateFin;
    // Two zero dates mean that no period has been chosen yet, and the school year stands in for
    // it.
    if (debut == 0 && fin == 0) AnneeScolairePanel(debut, fin);
}

std::string NoteEnTexte(int32_t centiemes) {
    // A negative value is the mark for no average.
    if (centiemes < 0) return {};
    char b[16];
    // Two digits are forced after the comma: 1234 gives 12,34 and 905 gives 9,05. Sorting by
    // average relies on this form.
    std::snprintf(b, sizeof b, "%d,%02d", centiemes / 100, centiemes % 100);
    return b;
}

// ---- La fiche ---------------------------------------------------------------------------------------

TFicheListeElevesSelection::TFicheListeElevesSelection(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheListeElevesSelection");
    PanelElevesSelection = vcl::Child<TVyxPanel>(this, "PanelElevesSelection");
    PanelElevesSelection->SetBevelOuter(TBevelCut::bvNone);
    PanelElevesSelection->Font().SetStyle(vcl::fsBold);
    PanelElevesSelection->Font().SetHeight(-12);
    PanelTitreElevesSelection = vcl::Child<TVyxPanel>(PanelElevesSelection, "PanelTitreElevesSelection");
    TitreSelectionListeElevesSelection = vcl::Child<TVyxPanel>(PanelTitreElevesSelection, "TitreSelectionListeElevesSelection")
            .Color(vcl::clHighlight);
    TitreSelectionListeElevesSelection->Font().SetStyle(vcl::fsBold);
    TitreSelectionListeElevesSelection->Font().SetColor(vcl::clWhite);
    TitreSelectionListeElevesSelection->SetCaption("0");
    TitreListeElevesSelection = vcl::Child<TVyxPanel>(PanelTitreElevesSelection, "TitreListeElevesSelection");
    TitreListeElevesSelection->Font().SetStyle(vcl::fsBold);
    LabelElevesSelection = vcl::Child<vcl::TLabel>(TitreListeElevesSelection, "LabelElevesSelection")
            .Caption(TraduireCle("TvlConstElevesMaj"));
    LabelElevesSelection->Font().SetStyle(vcl::fsBold);
    LabelElevesSelection->Alignment = vcl::TAlignment::taCenter;
    LabelElevesSelection->SetAutoSize(false);
    PanelListeElevesSelection = vcl::Child<TVyxPanel>(PanelElevesSelection, "PanelListeElevesSelection");
    ListeElevesSelection = vcl::Child<TVyxSortedStringList>(PanelListeElevesSelection, "ListeElevesSelection");
    auto* l = ListeElevesSelection->Liste;
    l->Font().SetHeight(-13);
    l->SetDefaultRowHeight(19);
    l->SetDefaultMinColWidth(0);
    l->SetFixedCols(0);
    l->SetVyxOptions(0);
    l->ShowVyxHint = true;
    l->SetScrollBars(TScrollStyle::ssVertical);
    ListeElevesSelection->SetNombreTris(1);

    // FormCreate
    const bool blanc = OngletCourant == 6 || OngletCourant == 7 || OngletCourant == 12;
    LabelElevesSelection->Font().SetColor(blanc ? vcl::clWhite : vcl::clBlack);
    const uint32_t couleur = CouleurOngletCoquille();
    // A colour of 0 is taken as no tab colour, and the ordinary button face is used.
    TitreListeElevesSelection->SetColor(couleur ? couleur : vcl::clBtnFace);

    PanelElevesSelection->OnPreResize = [this](vcl::TObject*) { PanelElevesSelectionPreResize(); };
    ListeElevesSelection->SurAccederAuPremier = [](vcl::TObject*, TListCoord c) {
        return AllerALigneAffichee(c.Y - L_PanelEleves()->Liste->FixedRows() + 1);
    };
    // Moving on reaches the row by its own position, exactly as the first access does, so it does
    // not depend on where the previous row left the tables.
    ListeElevesSelection->SurAvancer = [](vcl::TObject*, TListCoord c) {
        return AllerALigneAffichee(c.Y - L_PanelEleves()->Liste->FixedRows() + 1);
    };
    ListeElevesSelection->SurSauverPointeurs = [](vcl::TObject*) {
        UniteEleves().SauverPosition();
        // The row is remembered by record number because its displayed position could change with
        // the sort.
        gRecordLigneSauve = TableLignesEleves ? StockageNumeroRecordCourant(TableLignesEleves) : 0;
    };
    ListeElevesSelection->SurRestaurerPointeurs = [](vcl::TObject*) {
        UniteEleves().RestaurerPosition();
        if (TableLignesEleves && gRecordLigneSauve) StockageAllerAuRecord(TableLignesEleves, gRecordLigneSauve);
    };
    ListeElevesSelection->SurAfficherInfos = [](vcl::TObject*) { MettreAJourTitrePanelElevesSelection(); };
    ListeElevesSelection->SurAccederInfoFantome = [](vcl::TObject*, int, int) {
        std::string t;
        if (gElevesCourants.empty()) return t;
        const auto e = LireEnregistrement<Eleve>(gElevesCourants.front());
        if (!e) return t;
        t = e->Nom.Texte();
        if (!e->Prenom.Texte().empty()) t += " " + e->Prenom.Texte();
        return t;
    };
    ListeElevesSelection->SurSelection = [](vcl::TObject*) { ChangerSelectionPanelElevesSelection(); };
    ListeElevesSelection->SurSuppression = [](vcl::TObject*) { ListeElevesSelectionSurSuppression(); };
    // Rows are identified by the pupil's record number and not by position, and 0 covers both a
    // row past the end and a row without its pupil.
    DefinirIdentiteLignes(*ListeElevesSelection->Liste, [](int r) -> uint64_t { return EleveDeLigneAffichee(r).value_or(0); });
    ListeElevesSelection->SurTrierColonnes = [this](vcl::TObject*, TypeTrisChanges) { ListeElevesSelectionSurTrierColonnes(); };
    ListeElevesSelection->SurInverserTri = [this](vcl::TObject*, TypeTrisChanges) { ListeElevesSelectionSurInverserTri(); };
    ListeElevesSelection->SurParseur = [this](vcl::TObject*, const std::string& t) { return ListeElevesSelectionSurParseur(t); };
}

TFicheListeElevesSelection::~TFicheListeElevesSelection() {
    // The global pointer is cleared only if it still designates this form, so destroying an older
    // form does not hide a newer one.
    if (FicheListeElevesSelection == this) FicheListeElevesSelection = nullptr;
}

void TFicheListeElevesSelection::PanelElevesSelectionPreResize() {
    const int W = PanelElevesSelection->Width(), h = PanelElevesSelection->Height();
    // On the absence summary, outside tab 1, the panel starts 45 lower, and the list loses the
    // same height.
    const int decalage = OngletCourant != 1 && Montre(EcranPanel::RecapAbsencesEleve) ? 45 : 0;
    PanelTitreElevesSelection->SetBounds(0, decalage, W, 20);
    PanelListeElevesSelection->SetBounds(0, decalage + 23, W, std::max(0, h - decalage - 23));
    TitreSelectionListeElevesSelection->SetBounds(1, 1, 40, 18);
    // The counter occupies 1 to 40 and the title follows at 41: for a width of 300 it gets 258.
    // The lower bound of 0 keeps a very narrow panel from producing negative sizes.
    TitreListeElevesSelection->SetBounds(41, 1, std::max(0, W - 42), 18);
    LabelElevesSelection->SetBounds(0, 1, std::max(0, W - 42), 16);
    // Uses the height just given to the list's panel, so it has to come after that call. With a
    // height of 400 and no shift, the panel gets 377 and the list 373.
    ListeElevesSelection->SetBounds(1, 1, std::max(0, W - 2), std::max(0, PanelListeElevesSelection->Height() - 4));
}

void TFicheListeElevesSelection::ListeElevesSelectionSurTrierColonnes() {
    if (GenrePanelEleves() == kPanneauGroupes) {
        TrierLesGroupesEleves();
        return;
    }
    // For classes, choosing a sort column starts again in ascending order. For groups the current
    // direction is kept.
    TriInverseEleves = false;
    IndexAffichageEleves = kIndexTriCroissant;
    TrierLesClassesEleves();
}

void TFicheListeElevesSelection::ListeElevesSelectionSurInverserTri() {
    if (GenrePanelEleves() == kPanneauGroupes) {
        TrierLesGroupesEleves();
        return;
    }
    // The direction is changed before sorting because the key for averages depends on it.
    TriInverseEleves = !TriInverseEleves;
    IndexAffichageEleves = TriInverseEleves ? kIndexTriDecroissant : kIndexTriCroissant;
    TrierLesClassesEleves();
}

std::string CalculerCleTriEleve(int genre) {
    // Works on the current pupil and, for averages, on the current sort record, so the caller must
    // have placed both.
    const Eleve& e = EleveCourant();
    std::string cle;
    switch (genre) {
        case 0: case 1: cle = e.Nom.Texte(); break;
        // An empty value becomes zzzz, which puts it behind ordinary names in ascending order.
        case 2: cle = e.Prenom.Texte(); if (cle.empty()) cle = "zzzz"; break;
        case 3:
            cle = ClassesEleveCourant(false);
            if (cle.empty()) cle = "zzzz";
            // The display returns to the ascending index whatever the direction flag says, which
            // keeps pupils without a class at the end.
            IndexAffichageEleves = kIndexTriCroissant;
            break;
        case 4: {
            cle = NoteEnTexte(MoyenneTri());
            // Pads to two digits before the comma so that text order equals numeric order: 9,05
            // becomes 09,05, then 0905 once the comma is removed.
            if (cle.size() == 4) cle = "0" + cle;
            if (cle.size() == 5) {
                cle.erase(2, 1);
                // In the normal direction the complement puts the best average first: 12,34 gives
                // 1234 and then 8765, while 9,05 gives 9094. When the sort is inverted the plain
                // digits are kept and the lowest comes first.
                if (!TriInverseEleves) cle = std::to_string(9999 - std::stoi(cle));
            }
            if (cle.empty()) cle = "zzzz";
            // The direction is already inside the key, so the ascending index is used both ways.
            // Missing averages, written zzzz, thus stay last in both directions.
            IndexAffichageEleves = kIndexTriCroissant;
            break;
        }
        case 5:
            cle = LibelleExamenScolaire(e.ExamenScolaire);
            if (cle.empty()) cle = "zzzz";
            break;
        // Pupils with the flag set come first in ascending order.
        case 6: cle = e.DrapeauExamen ? "a" : "z"; break;
        default: cle = e.Nom.Texte();
    }
    return cle;
}

namespace {
void CalculerCles() {
    ColonneTriEleves = L_PanelEleves()->LireColonneTri(1);
    const int k = PositionColonneAffichageEleve(ColonneTriEleves);
    if (!TableTriEleves) return;
    // The walk follows index 0 and not a key index, because the keys are rewritten on the way and
    // records would move under the walk.
    for (bool ok = StockageAllerAuPremier(TableTriEleves, 0); ok; ok = StockageAllerAuSuivant(TableTriEleves, 0)) {
        if (!StockageAllerAuRecord(TableLignesEleves, LigneTri(TableTriEleves).Enregistrement)) continue;
        if (!StockageAllerAuRecord(UniteEleves().Table(), LigneEl().NumeroEleve)) continue;
        CopierCleDeTri(CalculerCleTriEleve(k), LigneTri(TableTriEleves).Cle1);
        // The second key settles ties: the first name when sorting by name, the name for the other
        // columns.
        CopierCleDeTri(CalculerCleTriEleve(k == 1 ? 2 : 1), LigneTri(TableTriEleves).Cle2);
        StockageModifierRecord(TableTriEleves);
    }
}

void ReselectionnerLignesRetenues() {
    // Selected rows are remembered by their position in the row index, which the sort does not
    // touch, and are translated here into their new displayed positions.
    L_PanelEleves()->ViderSelection();
    for (uint32_t i = 1; i <= LignesElevesSelectionnees.Nombre; ++i)
        if (const int p = PositionAfficheeDeLigne(LignesElevesSelectionnees[i]); p > 0) L_PanelEleves()->SelectionnerLigne(p);
}
} // namespace

void TFicheListeElevesSelection::TrierLesClassesEleves() {
    // Computing the keys visits every listed pupil, so the pupil table is put back afterwards.
    TPositionSauvee garde(UniteEleves().Table());
    CalculerCles();
    ReselectionnerLignesRetenues();
    L_PanelEleves()->Invalidate();
}

void TFicheListeElevesSelection::TrierLesGroupesEleves() {
    {
        TPositionSauvee garde(UniteEleves().Table());
        CalculerCles();
        ReselectionnerLignesRetenues();
    }
    // Besides the retained rows, the current pupils are selected again by record number, which
    // still works when the rows have just been rebuilt. A pupil who no longer has a row is passed
    // over.
    for (uint32_t eleve : gElevesCourants) {
        TPositionSauvee garde(UniteEleves().Table());
        if (!StockageAllerAuRecord(UniteEleves().Table(), eleve)) continue;
        if (!TrouverLigneEleve(PositionNomEleve())) continue;
        if (const int p = PositionAfficheeDeLigne(StockagePositionCourante(TableLignesEleves, kIndexLignePosition)); p > 0)
            L_PanelEleves()->SelectionnerLigne(p);
    }
    L_PanelEleves()->Invalidate();
}

int TFicheListeElevesSelection::ListeElevesSelectionSurParseur(const std::string& texte) {
    if (!TableLignesEleves || StockageNombreRecords(TableLignesEleves) == 0) return -1;
    // The search overwrites fields in the row buffer and moves both tables, so their records are
    // noted first and reloaded at the end.
    const uint32_t ligne = StockageNumeroRecordCourant(TableLignesEleves);
    const uint32_t tri = StockageNumeroRecordCourant(TableTriEleves);
    LigneEl().NomEleve.Affecter(texte.substr(0, 25));
    // Position 0 comes before any real one, so among pupils of the same name the search meets the
    // first.
    LigneEl().PositionEleve = 0;
    StockageChercherCle(TableLignesEleves, kIndexLigneNom);
    bool trouve = StockageStatut != 0;
    // When the search finds no name at or after the typed text, the last name is taken.
    if (!trouve) trouve = StockageAllerAuDernier(TableLignesEleves, kIndexLigneNom);
    int resultat = -1;
    if (trouve) {
        // The row is found in name order, but the list needs its place in the order displayed,
        // which differs as soon as another column is sorted. The result stays -1 if there is no
        // such place.
        if (TrouverLigneTri(StockageNumeroRecordCourant(TableLignesEleves)))
            resultat = int(StockagePositionCourante(TableTriEleves, IndexAffichageEleves));
    }
    if (ligne) StockageAllerAuRecord(TableLignesEleves, ligne);
    if (tri) StockageAllerAuRecord(TableTriEleves, tri);
    return resultat;
}

// ---- Ancrage ----------------------------------------------------------------------------------------

namespace {

// Le panneau passe caché dans l'hôte, ses colonnes déclarées pour le genre affiché.
TEcranAncre<TFicheListeElevesSelection> ecranPanelEleves = [] {
    using F = TFicheListeElevesSelection;
    TEcranAncre<F> e(&FicheListeElevesSelection, &PanelElevesSelectionAffiche);
    e.Panneaux = {&F::PanelElevesSelection};
    e.HoteFacultatif = true;
    e.Masquer = e.VisibiliteQt = e.MasquerAuRetour = e.MontrerAuRetour = true;
    // The columns depend on the tab and on the kind of resource, so they are declared each time
    // the panel is placed in a host.
    e.SurPoser = [](F&, QWidget*, int32_t) { DeclarerColonnesPanelElevesSelection(); };
    e.SurAfficher = [](F&, QWidget*, int32_t) {
        // An edit can change a name, and with it the name positions that identify the rows, so the
        // rows are rebuilt rather than just repainted.
        L_PanelEleves()->SurTerminerEdition = [](TVyxCustomList*) { ActualiserPanelElevesSelection(true); };
    };
    return e;
}();

} // namespace

void AfficherPanelElevesSelection(QWidget* hote) { ecranPanelEleves.Afficher(hote); }
void RetirerPanelElevesSelection() { ecranPanelEleves.Retirer(); }

void DeclarerColonnesPanelElevesSelection() {
    auto* l = L_PanelEleves();
    l->SupprimerColonnes();
    const bool saisie = IdentProfesseurConnecteCoquille() == 1 && GenrePanelEleves() != kPanneauGroupes;
    // Stored in the form before anything else because the width computation reads it later.
    F_PanelEleves()->modeSaisie_ = saisie;
    auto nom = [] { return EleveCourant().Nom.Texte(); };
    auto prenom = [] { return EleveCourant().Prenom.Texte(); };
    if (saisie) {
        l->AjouterColonne("ColAffichageNomEleve", 90, TitrePanelEleves("TvlConstNom"), Creation(true), CellulePanelEleves(nom), EditerNomEleve, "");
        l->AjouterColonne("ColAffichagePrenomEleve", 90, TitrePanelEleves("EcnElevePrenom"), Creation(false), CellulePanelEleves(prenom),
                          EditerPrenomEleve, "");
        l->AjouterColonne("ColAffichagedateNaissanceEleve", 90, TitrePanelEleves("EcnEleveDateNaissance"), nullptr,
                          CellulePanelEleves([] { return DateCourte(EleveCourant().DateNaissance); }), EditerDateNaissanceEleve, "");
    } else {
        if (OngletCourant == 5 && PagePanelEleves(5) == 7) {
            // Name and first name share one column here, but the identifier is that of the
            // ordinary name column, so sorting and widths by name continue to work.
            l->AjouterColonne("ColAffichageNomEleve", 90, TitrePanelEleves("TvlConstNomEtPrenom"), nullptr,
                              CellulePanelEleves([] { return EleveCourant().Nom.Texte() + " " + EleveCourant().Prenom.Texte(); }, true),
                              nullptr, "");
            l->AjouterColonne("ColAffichageExamenScolEleve", 90, TitrePanelEleves("EcnLstEleveBrevet"), nullptr,
                              CellulePanelEleves(LibelleExamenEleve, true), ChoisirSerieBrevetEleves, "");
        } else {
            l->AjouterColonne("ColAffichageNomEleve", 90, TitrePanelEleves("TvlConstNom"), Creation(true), CellulePanelEleves(nom, true),
                              AjouterElevesAuPanel, "");
            l->AjouterColonne("ColAffichagePrenomEleve", 90, TitrePanelEleves("EcnElevePrenom"), Creation(false), CellulePanelEleves(prenom, true),
                              AjouterElevesAuPanel, "");
        }
        l->AjouterColonne("ColAffichageClasseEleve", 90, TitrePanelEleves("TvlConstClasse"), nullptr,
                          CellulePanelEleves([] { return ClassesEleveCourant(true); }), AjouterElevesAuPanel, "");
        if (OngletCourant == 1 && Montre(EcranPanel::FicheEleve)) {
            l->AjouterColonne("ColAffichageExamenScolEleve", 90, TitrePanelEleves("EcnLstEleveBrevet"), nullptr,
                              CellulePanelEleves(LibelleExamenEleve, true), ChoisirSerieBrevetEleves, "");
            // The column is declared in every case and then shown or hidden, which lets a refresh
            // switch it without declaring all the columns again.
            l->AfficherColonneNommee("ColAffichageExamenScolEleve", ExamenAfficheSurFiche());
        }
        if (OngletCourant == 4)
            l->AjouterColonne("ColAffichageMoyenneEleve", 90, TitrePanelEleves("EcnEleveMoyenne"), nullptr,
                              CellulePanelEleves([] { return NoteEnTexte(MoyenneTri()); }), AjouterElevesAuPanel, "");
    }
    l->DefinirLibelleTri(1, TraduireCle("TvlConstTri"));
    // The remembered sort column may not exist among the columns just declared; the name column,
    // present in every variant, then replaces it.
    l->DefinirColonneTri(1, l->LireNumeroColonne(ColonneTriEleves) > 0 ? ColonneTriEleves : "ColAffichageNomEleve");
    ConfigurerOptionsPanelElevesSelection(true);
}

void ConfigurerOptionsPanelElevesSelection(bool toutes) {
    if (!F_PanelEleves()) return;
    auto* liste = L_PanelEleves()->Liste;
    // Multiple selection is withdrawn first and granted again below, so a permission left by
    // another tab does not remain.
    TVyxOptions o = liste->VyxOptions() & ~AvecMultiSelec;
    const int t = OngletCourant;
    if ((t >= 3 && t <= 7) || (t == 1 && !Montre(EcranPanel::PageFicheEleve2)) || (t == 12 && PagePanelEleves(12) == 0)) o |= AvecMultiSelec;
    if (t == 12 && PagePanelEleves(12) == 3) o |= AvecMultiSelec | AvecModification;
    if (toutes) {
        // A full configuration allows multiple selection on every tab and resets the editing
        // options from the user's rights; the partial one leaves creation and deletion as they
        // are.
        o |= AvecMultiSelec;
        o = ModifiableOuConsultation(o, ModificationPermiseCoquille());
    }
    PoserOptions(o);
}

// ---- Rafraîchissement -------------------------------------------------------------------------------

void ConstruireLignesPanelElevesSelection(const std::vector<uint32_t>& selection) {
    // The tables are created before any early return, so that even an empty selection leaves
    // valid, empty tables for the code that follows.
    CreerTablesPanelElevesSelection();
    TUniteTable& eleves = UniteEleves();
    if (!eleves.Table()) return;
    TPositionSauvee garde(eleves.Table());
    const uint8_t genre = GenrePanelEleves();
    // Averages are requested on tab 4 only, and the test for an empty selection precedes the use
    // of its first element.
    const bool moyennes = OngletCourant == 4 && !selection.empty();
    for (uint32_t r : selection) {
        Parcours p{};
        p.ressource = r;
        p.moyennes = moyennes;
        p.premiere = selection.front();
        if (genre == kPanneauGroupes) {
            TUniteTable& g = UniteGroupes();
            // A chosen group that can no longer be reached is skipped and the others are still
            // listed.
            if (!g.Table() || !StockageAllerAuRecord(g.Table(), r)) continue;
            p.groupe = true;
            // Read while the group is current, before its pupils are walked.
            p.positionRessource = StockagePositionCourante(g.Table(), g.Description().IndexNom);
            PeriodePanelElevesSelection(p.debut, p.fin, true);
            GroupeParcourirEleves(RappelLigneEleve, &p, false, p.debut, p.fin);
        } else if (genre == kPanneauClasses) {
            TUniteTable& c = UniteClasses();
            if (!c.Table() || !StockageAllerAuRecord(c.Table(), r)) continue;
            p.positionRessource = StockagePositionCourante(c.Table(), c.Description().IndexNom);
            // Tab 6 follows the date range of school life when that range has been set, so the
            // list matches the events shown there.
            if (OngletCourant == 6 && VieScolaire.DateFin > 0) {
                p.debut = VieScolaire.DateDebut;
                p.fin = VieScolaire.DateFin;
            } else if (OngletCourant == 6) {
                // une plage de vie scolaire encore vide : la période choisie
                PeriodePanelElevesSelection(p.debut, p.fin, true);
            } else {
                PeriodePanelElevesSelection(p.debut, p.fin, false);
            }
            // Each pupil met goes through AjouterLigneEleve, which merges pupils belonging to
            // several chosen classes.
            ClasseParcourirEleves(RappelLigneEleve, &p, false, p.debut, p.fin);
        }
    }
}

void ReselectionnerElevesCourants() {
    L_PanelEleves()->ViderSelection();
    TPositionSauvee garde(UniteEleves().Table());
    // Selection is restored by pupil number. A pupil who has left the list gets no selected row,
    // and so also leaves the current pupils when the selection is next read.
    for (uint32_t eleve : gElevesCourants) {
        if (!StockageAllerAuRecord(UniteEleves().Table(), eleve)) continue;
        if (!TrouverLigneEleve(PositionNomEleve())) continue;
        if (const int p = PositionAfficheeDeLigne(StockagePositionCourante(TableLignesEleves, kIndexLignePosition)); p > 0)
            L_PanelEleves()->SelectionnerLigne(p);
    }
}

void ActualiserPanelElevesSelection(bool reconstruire) {
    if (!PanelElevesSelectionAffiche || !F_PanelEleves()) return;
    if (OngletCourant == 1 && Montre(EcranPanel::FicheEleve)) {
        const bool voulu = ExamenAfficheSurFiche();
        // The widths are applied again only when the column really changes state, which spares the
        // list a needless hide and show.
        if (L_PanelEleves()->EstColonneNommeeAffichee("ColAffichageExamenScolEleve") != voulu) {
            L_PanelEleves()->AfficherColonneNommee("ColAffichageExamenScolEleve", voulu);
            AppliquerLargeursPanelElevesSelection();
        }
    }
    if (reconstruire) {
        const std::vector<uint32_t> selection = SelectionCourante();
        ConstruireLignesPanelElevesSelection(selection);
        // Adding or removing pupils needs a single target, so two chosen classes make the list
        // read-only. A single class must also not be a historical one.
        bool modifiable = selection.size() == 1 && ModificationPermiseCoquille();
        if (modifiable && GenrePanelEleves() == kPanneauClasses) {
            TPositionSauvee garde(UniteClasses().Table());
            modifiable = StockageAllerAuRecord(UniteClasses().Table(), selection.front()) && !ClasseEstHistorique();
        }
        PoserOptions(ModifiableOuConsultation(L_PanelEleves()->Liste->VyxOptions(), modifiable));
        // The row count is set before sorting because the sort selects rows, and those rows must
        // exist by then.
        L_PanelEleves()->DefinirNombreLignes(int(StockageNombreRecords(TableLignesEleves)), 2, 0);
        // This variant of the sort serves classes too: it keeps the direction and selects the
        // current pupils again.
        F_PanelEleves()->TrierLesGroupesEleves();
        RedimensionnerVueCourante();
    }
    // A refresh without a rebuild may come first; building from an empty selection creates the
    // tables that the next calls need.
    if (!TableLignesEleves) ConstruireLignesPanelElevesSelection({});
    ReselectionnerElevesCourants();
    ChangerSelectionPanelElevesSelection();
    MettreAJourTitrePanelElevesSelection();
}

void ChangerSelectionPanelElevesSelection() {
    if (!F_PanelEleves() || !TableLignesEleves) return;
    // The copy and both lists are emptied first, so with no selected row the other screens receive
    // an empty pupil and not the previous one.
    ElevesInitialiserEnregistrement(EleveCourantCopie);
    gElevesCourants.clear();
    LongSetVider(LignesElevesSelectionnees);
    const bool multi = L_PanelEleves()->Liste->VyxOptions() & AvecMultiSelec;
    // Without multiple selection at most one line counts, whatever the list still holds.
    const int n = multi ? L_PanelEleves()->NombreLignesSelectionnees() : std::min(1, L_PanelEleves()->NombreLignesSelectionnees());
    {
        TPositionSauvee garde(UniteEleves().Table());
        for (int i = 1; i <= n; ++i) {
            if (!AllerALigneAffichee(L_PanelEleves()->LigneSelectionnee(i))) continue;
            LongSetAjouter(StockagePositionCourante(TableLignesEleves, kIndexLignePosition), LignesElevesSelectionnees);
            gElevesCourants.push_back(LigneEl().NumeroEleve);
            // With several lines each pupil overwrites the copy, so the last one stays; on the
            // multi-year follow-up the first selected line is kept instead.
            const bool copier = !multi || (Montre(EcranPanel::SuiviPluriannuel) ? i == 1 : true);
            if (copier) EleveCourantCopie = EleveCourant();
        }
    }
    // les élèves courants sont ceux de la fenêtre principale
    SelectionRessources[kVueRessourceEleves].Definir(gElevesCourants);
    // Selecting again from the retained rows brings the list into line with what was kept, for
    // instance when extra lines were ignored.
    ReselectionnerLignesRetenues();
    MettreAJourElevesCompares();
    if (F_PanelEleves()->TitreSelectionListeElevesSelection)
        F_PanelEleves()->TitreSelectionListeElevesSelection->SetCaption(std::to_string(L_PanelEleves()->NombreLignesSelectionnees()));
    // The other screens are told last, once the current pupils, the copy and the compared list all
    // agree.
    AvertirEcransSuivants();
}

void MettreAJourElevesCompares() {
    if (LignesElevesSelectionnees.Nombre > 1) {
        std::vector<uint32_t> retenus;
        for (uint32_t i = 1; i <= LignesElevesSelectionnees.Nombre; ++i)
            if (StockageAllerALaPosition(TableLignesEleves, kIndexLignePosition, LignesElevesSelectionnees[i]))
                retenus.push_back(LigneEl().NumeroEleve);
        bool ajoute = false;
        // New pupils are added at the end, so those already compared keep their place.
        for (uint32_t e : retenus)
            if (std::find(gCompares.begin(), gCompares.end(), e) == gCompares.end()) {
                gCompares.push_back(e);
                ajoute = true;
            }
        // A deselected pupil becomes 0 rather than being erased, which keeps the places of the
        // others: comparing 7, 9, 4 and keeping 7 and 4 gives 7, 0, 4. This is done only in a pass
        // that added nobody.
        if (!ajoute)
            for (uint32_t& e : gCompares)
                if (std::find(retenus.begin(), retenus.end(), e) == retenus.end()) e = 0;
        return;
    }
    // With one pupil or none the comparison starts afresh, and earlier zeros go with it.
    gCompares.clear();
    if (!gElevesCourants.empty()) gCompares.push_back(gElevesCourants.front());
}

void MettreAJourTitrePanelElevesSelection() {
    if (!F_PanelEleves() || !PanelElevesSelectionAffiche) return;
    // Fixed rows are removed from the count, so the title and creation rows are not taken for
    // pupils.
    const int affiches = std::max(0, L_PanelEleves()->Liste->RowCount() - L_PanelEleves()->Liste->FixedRows());
    int total = 0;
    const bool professeur = NumeroProfesseurConnecteCoquille() != 0;
    // The total follows what the teacher may see: the pupils of the classes they are main teacher
    // of when access to reports is not granted, and all non-historical pupils by default.
    if (professeur && (Montre(EcranPanel::Bulletin) || Montre(EcranPanel::Releve)) && !AdministrationEcrans.AutoriseAccesBulletin())
        total = ElevesDesClassesDuProfesseurPrincipal(false);
    else if (professeur && Montre(EcranPanel::FicheBrevet))
        total = ElevesDesClassesDuProfesseurPrincipal(true);
    else
        total = ElevesCompterNonHistoriques();
    const std::string compte = std::to_string(affiches) + " / " + std::to_string(total);
    std::string texte = TraduireCle("TvlConstElevesMaj") + " : " + compte;
    // The counter on the left takes 40, and the title must fit in the rest; if the full text is
    // too wide, only the numbers are shown.
    const int place = F_PanelEleves()->PanelElevesSelection->Width() - 40;
    if (QFontMetrics(F_PanelEleves()->LabelElevesSelection->Font().ToQFont()).horizontalAdvance(vcl::AnsiToQString(texte)) > place)
        texte = compte;
    F_PanelEleves()->LabelElevesSelection->SetCaption(texte);
    F_PanelEleves()->TitreSelectionListeElevesSelection->SetCaption(std::to_string(L_PanelEleves()->NombreLignesSelectionnees()));
}

PlacementPanel CalculerPlacementPanelElevesSelection(int V, int H, int largeur) {
    const int t = OngletCourant;
    const bool recap = Montre(EcranPanel::RecapAbsencesEleve), suivi = Montre(EcranPanel::SuiviAbsences);
    // Outside the absence screens the given height is replaced by a third of the area less 10: an
    // area of 610 gives 200.
    if (t == 1 || (!recap && !suivi)) H = (V - 10) / 3;
    PlacementPanel p;
    if (largeur <= 0) return {0, 0, 0, H};
    // Negative values are a signal and not a position: the caller then fills the host instead.
    if (Montre(EcranPanel::GrilleAbsencesProfesseurs) || Montre(EcranPanel::Dispenses) || t == 7) return {-1, -1, -1, -1};
    if (t != 1 && recap) return {0, 5, largeur, H + 5};
    if (suivi) return {5, 5, largeur, H + 5};
    // Places the panel under the upper area: with V at 610 and H at 200 it starts at 215, is 394
    // high and ends at 609.
    return {5, H + 15, largeur, V - H - 16};
}

void DimensionnerPanelElevesSelection() {
    if (!PanelElevesSelectionAffiche || !F_PanelEleves()) return;
    const int V = HauteurZoneVueCoquille();
    // The widths are applied before the total width is measured, because the total depends on
    // them.
    AppliquerLargeursPanelElevesSelection();
    int largeur = L_PanelEleves()->CalculerLargeurTotale() + 6;
    largeur = std::min(largeur, LargeurListeMaxCoquille());
    PlacementPanel p = CalculerPlacementPanelElevesSelection(V, HauteurZoneHauteCoquille(), largeur);
    auto* panel = F_PanelEleves()->PanelElevesSelection;
    // The panel takes the whole host on screens that gave the negative signal and in a host
    // reserved for it.
    if (p.Gauche < 0 || EstEmplacementPanelEleves(panel->parentWidget())) {
        QWidget* hote = panel->parentWidget();
        p = {0, 0, hote ? hote->width() : 0, hote ? hote->height() : 0};
    }
    panel->SetBounds(p.Gauche, p.Haut, p.Largeur, p.Hauteur);
    F_PanelEleves()->PanelElevesSelectionPreResize();
    MettreAJourTitrePanelElevesSelection();
}

void InitialiserPanelEleves() {
    // les écrans des couches du dessous qui accueillent le panneau
    DialoguesEcrans.AfficherPanelEleves = AfficherPanelElevesSelection;
    DialoguesEcrans.RetirerPanelEleves = RetirerPanelElevesSelection;
    DialoguesEcrans.ActualiserPanelEleves = ActualiserPanelElevesSelection;
    DialoguesEcrans.DimensionnerPanelEleves = DimensionnerPanelElevesSelection;
    DialoguesEcrans.ConfigurerOptionsPanelEleves = ConfigurerOptionsPanelElevesSelection;
    DialoguesEcrans.PanelElevesAncre = [] { return PanelElevesSelectionAffiche && FicheListeElevesSelection != nullptr; };
    DialoguesEcrans.EleveDeLigneSelectionnee = [](int i) -> uint32_t {
        // Line numbers start at 1, and a number outside the selection gives 0 rather than a pupil.
        if (!F_PanelEleves() || !TableTriEleves || i < 1 || i > L_PanelEleves()->NombreLignesSelectionnees()) return 0;
        // The three tables are put back after the pupil number has been read, so a caller can ask
        // in the middle of its own walk.
        TPositionSauvee garde(UniteEleves().Table()), gardeLignes(TableLignesEleves), gardeTri(TableTriEleves);
        return AllerALigneAffichee(L_PanelEleves()->LigneSelectionnee(i)) ? LigneEl().NumeroEleve : 0;
    };
    DialoguesEcrans.ViderSelectionPanelEleves = [] {
        if (!F_PanelEleves()) return;
        L_PanelEleves()->ViderSelection();
        L_PanelEleves()->Invalidate();
    };
}

void FinaliserPanelEleves() {
    // The panel is let go before its tables are freed, so that it does not draw from freed rows.
    ecranPanelEleves.Abandonner();
    LibererTablesPanelElevesSelection();
    LongSetVider(LignesElevesSelectionnees);
    gElevesCourants.clear();
    gCompares.clear();
    // Emptied so that no routine installed by another module can be called after the end.
    NotesEcrans = {};
    ResultatsEcrans = {};
}

uint32_t ClasseEleveDuPanneau(uint32_t eleve, double date) {
    // Applies to classes alone: with groups the stored position refers to the group index and
    // would designate an unrelated class.
    if (GenreRessourceCoquille() == kPanneauClasses && TableLignesEleves && UniteClasses().Table()) {
        TPositionSauvee garde(TableLignesEleves);
        for (bool suite = StockageAllerAuPremier(TableLignesEleves, 0); suite; suite = StockageAllerAuSuivant(TableLignesEleves, 0))
            if (LigneEl().NumeroEleve == eleve) {
                // Turns the stored place in the class name index back into a record number; 0
                // means there is no such class, and the search by date below takes over.
                if (const uint32_t classe = StockageRecordALaPosition(UniteClasses().Table(), LigneEl().PositionClasseOuGroupe,
                                                                      UniteClasses().Description().IndexNom))
                    return classe;
                // A pupil has one row at most, so there is nothing more to look for.
                break;
            }
    }
    // The date is used only here. A pupil listed under a class gets that class whatever the date.
    return LireClasseEleveALaDate(eleve, date);
}

} // namespace tvl
