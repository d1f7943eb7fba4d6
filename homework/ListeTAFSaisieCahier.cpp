/*
 * Shows the work items of one notebook entry in a grid, grouped under a heading for each kind of
 * work, and lets the user create, edit, attach files to and delete them in place. A display call
 * stores the lesson shown, builds a temporary row table from the stored items and sizes the grid
 * from it; the drawing and entry callbacks then turn a grid row into a position in that table. A
 * new item lives in two pending fields, description then due date, and is stored once the date is
 * accepted. Changes end in a redisplay, which rebuilds the rows, so positions and row pointers
 * don't outlive it. The last functions stand apart from the grid: they paste a notebook's work
 * into another one and drive the button that lists the work due for a lesson.
 */
#include "homework/ListeTAFSaisieCahier.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "tables/FichierBasePourTables.h"
#include "tables/NumerosTables.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/SeancesLecon.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlModelesTravailAFaire.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/temps/PlacesHoraires.h"
#include "dialogs/CreationModeleTAF.h"
#include "homework/SelectionDocumentJoint.h"
#include "schoollife/followup/EcnListeInfosDiverses.h"

namespace tvl {

namespace {

using namespace vcl;

// The first index gives the display order, and row positions are ranks in it. The other two are
// keyed by work number and by kind.
constexpr uint32_t kIndexLignesOrdre = 1, kIndexLignesTravail = 2, kIndexLignesGenre = 3;
constexpr TColor kCouleurEntete = 10066227;
constexpr int kHauteurLigneTravaux = 17;
// Limits the memo and also cuts the text that comes back from the entry in place, so both ends
// must use the same value.
constexpr int kLongueurDescription = 255;

// Columns are looked up by these names, not by rank, because the two attachment columns exist only
// when the publication options show them.
const char kColDescription[] = "ColDescription";
const char kColDate[] = "ColDate";
const char kColDocAttache[] = "ColDocAttache";
const char kColSiteAttache[] = "ColSiteAttache";

TTableStockage* T_Travaux() { return UniteTravauxAFaire().Table(); }
TTableStockage* T_Documents() { return UniteDocumentsJoints().Table(); }

// Day name, day number and month name, short, as the work table writes its due dates.
std::string DateCourteTravail(double date) {
    // Zero means no date. A new row whose due date isn't chosen yet therefore draws an empty cell.
    if (date <= 0) return {};
    int32_t annee = 0, mois = 0, jour = 0;
    DecoderDate(date, annee, mois, jour);
    const ReglagesRegionaux& g = Reglages();
    // Day and month numbers start at 1 and the name arrays at 0: month 9 reads NomsCourtsMois[8].
    return std::string(g.NomsCourtsJours[JourDeLaSemaine(date) - 1]) + " " + std::to_string(jour) + " " + g.NomsCourtsMois[mois - 1];
}

// A caption's accelerator marks dropped ("&&" stays one ampersand).
std::string SansAccelerateur(const std::string& s) {
    // For example "A&&B &C" becomes "A&B C": the pair gives one ampersand and the lone mark
    // disappears. A mark at the very end is dropped too.
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&') {
            if (i + 1 < s.size() && s[i + 1] == '&') {
                r += '&';
                ++i;
            }
            continue;
        }
        r += s[i];
    }
    return r;
}

// The date of the course's place in the week.
double DateCoursEnSemaine(uint32_t cours, int32_t semaine) {
    // Returns 0 when the course can't be read or the week is below 1, which callers must take as
    // no date.
    const auto c = LireEnregistrement<Cours>(cours);
    if (!c || semaine < 1) return 0;
    return ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(int32_t(c->Place), semaine));
}

// Weeks count from the grid's origin, starting at 1. A last day 300 days after the origin gives
// floor(300 / 7) + 1 = 43. Without a last day the year is taken as 52 weeks, and the result stays
// within 1 to 52.
int32_t DerniereSemaineAnnee() {
    const CalendrierBase c = LireCalendrier();
    if (c.DernierJour <= 0) return 52;
    return std::clamp(int32_t(std::floor((c.DernierJour - OrigineGrille()) / 7)) + 1, 1, 52);
}

// The glyph of the attachment titles: a paper clip for the files, a globe for the links.
void DessinerGlyphe(TCanvas& c, const TRect& r, bool fichiers) {
    // The shapes have a fixed size around the cell's centre, reaching up to 5 pixels on either
    // side. That's why the column title asks for at least 12 pixels before drawing one.
    const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
    c.Pen.Color = clNavy;
    c.Brush.Color = clWhite;
    if (fichiers) {
        c.Polygon({{cx - 3, cy + 5}, {cx - 3, cy - 4}, {cx, cy - 6}, {cx + 3, cy - 4}, {cx + 3, cy + 3}, {cx, cy + 5}});
    } else {
        c.Polygon({{cx - 5, cy}, {cx, cy - 5}, {cx + 5, cy}, {cx, cy + 5}});
        c.Polygon({{cx - 5, cy}, {cx + 5, cy}});
    }
}

} // namespace

// ---------------------------------------------------------------- construction

TListeTAFSaisieCahier::TListeTAFSaisieCahier(QWidget* panneau) {
    ListeTAF = Child<TVyxSortedStringList>(panneau, "ListeTAF");
    ListeTAF->SetAlign(TAlign::alClient);
    MemoDescription = Child<TMemo>(panneau, "MemoDescription");
    MemoDescription->MaxLength = kLongueurDescription;
    MemoDescription->setVisible(false);
    PopupCreationElementTAF = Child<QMenu>(panneau, "PopupCreationElementTAF");
    // The destructor deletes the three controls through this second set of pointers, so a control
    // added above needs its own entry here and there.
    liste_ = ListeTAF;
    memo_ = MemoDescription;
    popup_ = PopupCreationElementTAF;

    auto* l = ListeTAF->Liste;
    l->SetColor(clWhite);
    l->SetDefaultRowHeight(kHauteurLigneTravaux);
    l->Font().SetName("Arial");
    l->Font().SetSize(8);
    l->SetFixedCols(0);
    l->SetScrollBars(TScrollStyle::ssVertical);
    l->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goThumbTracking);
    // Nothing can be edited or deleted until a lesson is displayed;
    // ActualiserAffichageListeTravauxAFaireDuCahierDeTexte then sets these options from the rights
    // on that lesson.
    l->SetVyxOptions(0);
    // The count is raised first so that the one fixed title row still leaves a body row under it.
    if (l->RowCount() < 2) l->SetRowCount(2);
    l->SetFixedRows(1);

    // Grid rows count from 0 and include the title row, row positions count from 1 and don't: with
    // one fixed row, grid row 1 is position 1. The same conversion is used throughout the class.
    ListeTAF->SurAccederAuPremier = [this](TObject*, TListCoord c) {
        AllerALaLigne(c.Y - ListeTAF->Liste->FixedRows() + 1);
        return false;
    };
    // Steps along the display order and takes the work table along, so that both current records
    // describe the same row.
    ListeTAF->SurAvancer = [this](TObject*, TListCoord) {
        if (lignes_ && StockageAllerAuSuivant(lignes_, kIndexLignesOrdre)) PlacerTravailDeLaLigne();
        return false;
    };
    // Moving through the rows also moves the work table, so its position is saved with that of the
    // row table. The restoring callback below undoes the saves in reverse order; a table added to
    // one must be added to the other.
    ListeTAF->SurSauverPointeurs = [this](TObject*) {
        if (lignes_) StockageSauverPosition(lignes_);
        TravauxAFaireSauverPosition();
        CahiersDeTexteSauverPosition();
    };
    ListeTAF->SurRestaurerPointeurs = [this](TObject*) {
        CahiersDeTexteRestaurerPosition();
        TravauxAFaireRestaurerPosition();
        if (lignes_) StockageRestaurerPosition(lignes_);
    };
    // With a selection, the current record follows its first row. An emptied selection leaves the
    // current record where it was.
    ListeTAF->SurSelection = [this](TObject*) {
        if (ListeTAF->NombreLignesSelectionnees() > 0) AllerALaLigne(ListeTAF->LigneSelectionnee(1));
    };
    // Headings and items not stored yet get an empty hint, since they have no due date on record.
    ListeTAF->SurAccederInfoFantome = [this](TObject*, int, int row) {
        const LigneTravailCahier* r = Ligne(row - ListeTAF->Liste->FixedRows() + 1);
        if (!r || r->Entete || r->Travail == 0) return std::string();
        const auto t = LireEnregistrement<TravailAFaire>(r->Travail);
        return TraduireCle("EcnAffSaisieCahierTAFInfoFantomes") + " " + DateCourteTravail(t ? t->DateEcheance : 0);
    };
    // Refuses headings and the pending new row: deletion needs a stored work item, and both carry
    // the number 0.
    ListeTAF->SurRequeteSuppression = [this](TObject*, TListCoord c) {
        const LigneTravailCahier* r = Ligne(c.Y - ListeTAF->Liste->FixedRows() + 1);
        return r && !r->Entete && r->Travail != 0;
    };
    ListeTAF->SurSuppression = [this](TObject*) { SupprimerTravailSelectionne(); };
    ListeTAF->SurContinuerEdition = [this](TVyxCustomList* liste, TListCoord c, TypeToucheDeValidation, TListCoord& decalage) {
        // the description goes on to the due date of the same row
        (void)liste;
        // Grid columns count from 0 and displayed columns from 1, hence the + 1. The comparison
        // goes through the column number, so it holds even if the columns are shown in another
        // order.
        if (ListeTAF->LireNumeroColonneAffichee(c.X + 1) == ListeTAF->LireNumeroColonne(kColDescription)) decalage = {1, 0};
        else decalage = {0, 0};
    };
    ListeTAF->Liste->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) { ListeTAFMouseUp(b, s, x, y); };
    ListeTAF->Liste->OnMouseMove = [this](TObject*, TShiftState, int x, int y) { ListeTAFMouseMove(x, y); };
}

TListeTAFSaisieCahier::~TListeTAFSaisieCahier() {
    // The row table goes first because its sets must be freed record by record, which deleting the
    // controls wouldn't do.
    LibererTableTravauxCahier();
    delete popup_.data();
    delete memo_.data();
    delete liste_.data();
}

// ---------------------------------------------------------------- columns

void TListeTAFSaisieCahier::DeclarerColonnesTravaux(const OptionsPublicationCahier& options) {
    // The options are kept because opening the attachments later needs the maximum document size.
    options_ = options;
    // Old columns are removed first, so the method can be called again with other options without
    // doubling them.
    ListeTAF->SupprimerColonnes();
    // The key is captured as a pointer, not copied, so it must outlive the columns. String
    // literals do.
    auto titre = [](const char* cle) {
        return [cle](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            TCanvas& c = liste->Canvas();
            c.Font.SetStyle(fsBold);
            c.Font.SetColor(clBlack);
            DessinerTexteCentreMultiligne(c, r, TraduireCle(cle), true);
        };
    };
    // Fills a drawing slot of AjouterColonne that has nothing to paint here. The coloured heading
    // rows are ordinary body rows, painted by the body drawers through DessinerEntete.
    auto rien = [](TVyxCustomList*, int, int, TRect&, TListVyxDrawState) {};
    ListeTAF->AjouterColonne(
        kColDescription, 250, titre("EcnClientDescription"), rien,
        [this](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState etat) { DessinerDescription(liste, col, row, r, etat); },
        [this](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
            EditerDescription(liste, col, row, touche, continuer);
        },
        "");
    ListeTAF->AjouterColonne(
        kColDate, 80, titre("EcnAffSaisieCahierListeTAFPourle"), rien,
        [this](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState etat) { DessinerDate(liste, col, row, r, etat); },
        [this](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
            EditerDate(liste, col, row, touche, continuer);
        },
        "");
    // Captures the object because the width class is read at paint time: a later
    // DisposerColonnesTravaux changes the title's layout without declaring the columns again.
    auto titreAttache = [this](const char* cle, bool fichiers) {
        return [this, cle, fichiers](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            TCanvas& c = liste->Canvas();
            c.Brush.Color = liste->FixedColor();
            c.FillRect(r);
            c.Font.SetStyle(fsBold);
            c.Font.SetColor(clBlack);
            const std::string texte = TraduireCle(cle);
            const bool large = classeLargeur_ > 4;
            if (large) DessinerTexteCentreMultiligne(c, r, texte, true);
            else DessinerTexteCellule(c, r, 2, 0, texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
            // the glyph, centred in what the text leaves on the right
            TRect g = r;
            // In a narrow cell from 0 to 100, a 60 pixel title leaves 70 to 85 for the clip, 15
            // pixels, so it's drawn. A 75 pixel title leaves 85 to 85, and the glyph is skipped
            // rather than painted over the text.
            g.Left = std::min(r.Right, r.Left + c.TextWidth(texte) + (large ? 35 : 10));
            g.Right = std::max(g.Left, r.Right - (fichiers ? 15 : 17));
            if (g.Right - g.Left >= 12) DessinerGlyphe(c, g, fichiers);
        };
    };
    // Showing and publishing are separate options: the first decides whether the column exists,
    // the second whether its cells can be edited.
    if (options.DocumentsAffiches) {
        ListeTAF->AjouterColonne(
            kColDocAttache, 120, titreAttache("EcnAffSaisieCahierListeTAFAttaches", true), rien,
            [this](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState etat) { DessinerAttaches(liste, col, row, r, etat, true); },
            [this](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
                EditerAttaches(liste, col, row, touche, continuer, true);
            },
            "");
        ListeTAF->DefinirColonneNommeeEditable(kColDocAttache, options.DocumentsPublies);
    }
    if (options.UrlAffichees) {
        ListeTAF->AjouterColonne(
            kColSiteAttache, 120, titreAttache("EcnAffSaisieCahierListeTAFSitesAttaches", false), rien,
            [this](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState etat) { DessinerAttaches(liste, col, row, r, etat, false); },
            [this](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
                EditerAttaches(liste, col, row, touche, continuer, false);
            },
            "");
        ListeTAF->DefinirColonneNommeeEditable(kColSiteAttache, options.UrlPubliees);
    }
}

// Sets the fixed widths by width class: the date gets 40 pixels up to class 3 and 80 above, an
// attachment column 100 up to class 4 and 200 above. The description comes last because it takes
// what the others leave.
void TListeTAFSaisieCahier::DisposerColonnesTravaux(int largeurPanneau, int classeLargeur) {
    largeurPanneau_ = largeurPanneau;
    classeLargeur_ = classeLargeur;
    ListeTAF->EcrireLargeurColonneNommee(kColDate, classeLargeur <= 3 ? 40 : 80);
    for (const char* nom : {kColDocAttache, kColSiteAttache})
        if (ListeTAF->LireNumeroColonne(nom) > 0) ListeTAF->EcrireLargeurColonneNommee(nom, classeLargeur <= 4 ? 100 : 200);
    AjusterLargeurDescription();
}

// With a 600 pixel panel, a date of 80 and two attachment columns of 200, the description gets 600
// - 80 - 12 - 400 = 108 pixels, less the scroll bar when the rows overflow. It doesn't go below
// 40. Before the panel has been laid out its width is 0 and the column is left alone.
void TListeTAFSaisieCahier::AjusterLargeurDescription() {
    if (largeurPanneau_ <= 0) return;
    int reste = largeurPanneau_ - ListeTAF->LireLargeurColonneNommee(kColDate) - 12;
    for (const char* nom : {kColDocAttache, kColSiteAttache})
        if (ListeTAF->LireNumeroColonne(nom) > 0 && ListeTAF->EstColonneNommeeAffichee(nom)) reste -= ListeTAF->LireLargeurColonneNommee(nom);
    // Overflow is judged from the row heights, so these must be set before this method runs.
    // AjusterLignesTravaux keeps that order.
    if (ListeTravauxDeborde()) reste -= QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    ListeTAF->EcrireLargeurColonneNommee(kColDescription, std::max(40, reste));
}

// ---------------------------------------------------------------- rows

void TListeTAFSaisieCahier::ActualiserAffichageListeTravauxAFaireDuCahierDeTexte(const SeanceAfficheeCahier& seance) {
    // Stored first, since the edit rights tested just below are read from this copy.
    seance_ = seance;
    // a new item lives only until the entry is displayed again
    descriptionEnAttente_.clear();
    echeanceEnAttente_ = 0;
    ListeTAF->Liste->SetVyxOptions(EditionPermise() ? TVyxOptions(AvecSuppression | AvecModification) : TVyxOptions(0));
    // The table must be complete before the grid is sized, because the number of rows and their
    // heights come from it.
    ConstruireTravauxCahier(seance.Cahier);
    DefinirLignesTravaux();
}

bool TListeTAFSaisieCahier::EditionPermise() const {
    // Needs a lesson that isn't merely consulted and that is open to entry. A connected teacher
    // also can't edit when the display is by class; with no teacher connected (0) the display by
    // class doesn't matter.
    return !seance_.Consultation && seance_.SaisieAutorisee && (ProfesseurConnecte == 0 || !seance_.ParClasse);
}

bool TListeTAFSaisieCahier::CreationPermise() const {
    // Stricter than editing: a new item also needs a course, and one that isn't cancelled or
    // replaced in the week shown. Existing items of a cancelled lesson can still be edited.
    return EditionPermise() && seance_.Cours != 0 && !EstSeanceAnnuleeOuRemplacee(seance_.Cours, SemaineChoisie());
}

// The lesson may carry a range of weeks; its first one stands for it wherever a single week number
// is needed.
int32_t TListeTAFSaisieCahier::SemaineChoisie() const { return TMethodesDomaine::PremiereSemaine(seance_.Semaine); }

void TListeTAFSaisieCahier::CreerTableTravauxCahier() {
    LibererTableTravauxCahier();
    StockageCreerTable(lignes_, 0, sizeof(LigneTravailCahier), 3);
    // The key parts below are given as fields of the table's current record, so the table must
    // exist before this reference is taken.
    LigneTravailCahier& l = EnregistrementCourant<LigneTravailCahier>(lignes_);
    // Sorts by kind, then due day, then heading first because the last comparison is inverted. A
    // heading and a new item both have day 0, so the order within a kind is heading, new item,
    // dated items. The creation code counts on the new row being right under its heading.
    StockageDefinirIndex(lignes_, kIndexLignesOrdre, 3, false);
    StockageDefinirPartieCle(lignes_, kIndexLignesOrdre, 1, &l.Genre, 1, ComparerOctet);
    StockageDefinirPartieCle(lignes_, kIndexLignesOrdre, 2, &l.JourEcheance, 4, ComparerEntier);
    StockageDefinirPartieCle(lignes_, kIndexLignesOrdre, 3, &l.Entete, 1, ComparerOctetInverse);
    StockageDefinirIndex(lignes_, kIndexLignesTravail, 1, false);
    StockageDefinirPartieCle(lignes_, kIndexLignesTravail, 1, &l.Travail, 4, ComparerCardinal);
    StockageDefinirIndex(lignes_, kIndexLignesGenre, 1, false);
    StockageDefinirPartieCle(lignes_, kIndexLignesGenre, 1, &l.Genre, 1, ComparerOctet);
}

void TListeTAFSaisieCahier::LibererTableTravauxCahier() {
    if (!lignes_) return;
    // The records own their two sets, and freeing the table alone would leak them. Calling this
    // again is harmless, since the pointer is null afterwards.
    for (bool ok = StockageAllerAuPremier(lignes_, 0); ok; ok = StockageAllerAuSuivant(lignes_, 0)) {
        LigneTravailCahier& l = EnregistrementCourant<LigneTravailCahier>(lignes_);
        LongSetLiberer(l.Documents);
        LongSetLiberer(l.Sites);
    }
    StockageLibererTable(lignes_);
    lignes_ = nullptr;
    nombreLignes_ = 0;
}

// Only fills the current record; the caller adds it with StockageAjouterRecord. The gap between
// the two lets the builder put in the attachments and the line count before the row is stored.
void TListeTAFSaisieCahier::AjouterLigne(uint8_t entete, uint8_t genre, uint32_t travail, int32_t lignes, int32_t jour) {
    LigneTravailCahier& l = EnregistrementCourant<LigneTravailCahier>(lignes_);
    // Wipes the set pointers left from the previous row without freeing them: they now belong to
    // the record already stored, and freeing them here would break that row.
    std::memset(&l, 0, sizeof l);
    l.Entete = entete;
    l.Genre = genre;
    l.Travail = travail;
    l.Lignes = std::max(1, lignes);
    l.JourEcheance = jour;
    LongSetInitialiser(l.Documents);
    LongSetInitialiser(l.Sites);
}

void TListeTAFSaisieCahier::ConstruireTravauxCahier(uint32_t cahier) {
    // Starts from an empty table at each build, which also frees the sets of the rows shown
    // before.
    CreerTableTravauxCahier();
    // AjouterEntetesGenres
    for (uint8_t genre : {kTravailAApprendre, kTravailAFaire}) {
        // The headings are added even when there is no notebook entry yet, because clicking one is
        // how the first item gets created.
        AjouterLigne(1, genre, 0, 1, 0);
        StockageAjouterRecord(lignes_);
    }
    if (cahier != 0 && T_Travaux()) {
        // Puts the work table back on its record after the walk, so building the rows doesn't
        // disturb other users of the current record.
        TPositionSauvee garde(T_Travaux());
        // The callback is a plain function pointer, so the object travels through the last
        // argument. It returns false to let the walk go on to the next item.
        ParcourirTravauxAFaireDuCahier(
            [](void* p) {
                auto* self = static_cast<TListeTAFSaisieCahier*>(p);
                const TravailAFaire& t = TravailAFaireCourant();
                // The time of day is dropped, so items due the same day share a sort key whatever
                // their stored hour.
                self->AjouterLigne(0, t.Genre, NumeroCourant(UniteTravauxAFaire()), 1, int32_t(std::floor(t.DateEcheance)));
                // This is the row being filled. The nested walk adds the attachments straight into
                // its sets, before the row is stored.
                LigneTravailCahier& l = EnregistrementCourant<LigneTravailCahier>(self->lignes_);
                if (T_Documents()) {
                    TPositionSauvee documents(T_Documents());
                    TravailAFaireParcourirDocuments(
                        l.Travail,
                        [](void* q) {
                            auto* r = static_cast<LigneTravailCahier*>(q);
                            const uint32_t d = NumeroCourant(UniteDocumentsJoints());
                            // Documents of the file kind go to the files column and those of any
                            // other kind to the links column.
                            LongSetAjouter(d, DocumentJointCourant().Nature == kNatureDocumentFichier ? r->Documents : r->Sites);
                            return false;
                        },
                        &l);
                }
                const int32_t texte = self->CompterLignesTexteTravail(t.Libelle.Texte());
                // The row must hold its tallest cell: a description wrapped on 2 lines with 3
                // files and 1 link gives 3 lines.
                l.Lignes = std::max({texte, int32_t(l.Documents.Nombre), int32_t(l.Sites.Nombre), int32_t(1)});
                StockageAjouterRecord(self->lignes_);
                return false;
            },
            cahier, this);
    }
    // Ligne and AllerALaLigne check positions against this count, so it must be refreshed after
    // rows are added, as AjouterLigneTravailNouveau does too.
    nombreLignes_ = int(StockageNombreRecords(lignes_));
}

void TListeTAFSaisieCahier::AjouterLigneTravailNouveau(uint8_t genre) {
    // The new row carries work number 0 and day 0. The number marks it as not stored, and the
    // drawers then read the pending fields instead of a record.
    if (!lignes_) ConstruireTravauxCahier(seance_.Cahier);
    AjouterLigne(0, genre, 0, 1, 0);
    StockageAjouterRecord(lignes_);
    nombreLignes_ = int(StockageNombreRecords(lignes_));
}

int TListeTAFSaisieCahier::CompterLignesTexteTravail(const std::string& texte) const {
    if (texte.empty()) return 1;
    // what the hidden memo would wrap the text into at the description's width
    const int largeur = std::max(10, ListeTAF->LireLargeurColonneNommee(kColDescription) - 4);
    QTextDocument doc;
    doc.setDefaultFont(ListeTAF->Liste->Font().ToQFont());
    doc.setDocumentMargin(0);
    doc.setPlainText(AnsiToQString(texte));
    doc.setTextWidth(largeur);
    int n = 0;
    // A block is one paragraph of the text. Counting at least one line for each keeps the empty
    // paragraphs, as LignesTexte does.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) n += std::max(1, b.layout() ? b.layout()->lineCount() : 1);
    return std::max(1, n);
}

std::vector<std::string> TListeTAFSaisieCahier::LignesTexte(const std::string& texte) const {
    std::vector<std::string> r;
    const int largeur = std::max(10, ListeTAF->LireLargeurColonneNommee(kColDescription) - 4);
    QTextDocument doc;
    doc.setDefaultFont(ListeTAF->Liste->Font().ToQFont());
    doc.setDocumentMargin(0);
    doc.setPlainText(AnsiToQString(texte));
    doc.setTextWidth(largeur);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QString t = b.text();
        QTextLayout* lay = b.layout();
        // A paragraph without laid-out lines is kept whole, so the number of texts agrees with the
        // count in CompterLignesTexteTravail.
        if (!lay || lay->lineCount() == 0) {
            r.push_back(QStringToAnsi(t));
            continue;
        }
        for (int i = 0; i < lay->lineCount(); ++i) {
            const QTextLine line = lay->lineAt(i);
            r.push_back(QStringToAnsi(t.mid(line.textStart(), line.textLength())));
        }
    }
    return r;
}

void TListeTAFSaisieCahier::DefinirLignesTravaux() {
    // The rows must exist in the grid before their heights can be set by the next call.
    ListeTAF->DefinirNombreLignes(nombreLignes_, 2, 0);
    AjusterLignesTravaux();
    ListeTAF->Invalidate();
}

// A row of several lines also covers the separators it replaces. With 17 pixel rows and a 1 pixel
// line, 3 lines give 3 * 18 - 1 = 53, the height of three single rows and the two lines between
// them.
void TListeTAFSaisieCahier::AjusterLignesTravaux() {
    auto* l = ListeTAF->Liste;
    const int h = l->DefaultRowHeight() + l->ListLineWidth();
    for (int p = 1; p <= nombreLignes_; ++p) {
        const LigneTravailCahier* r = Ligne(p);
        l->EcrireHauteurLigne(p + l->FixedRows() - 1, h * (r ? std::max(1, r->Lignes) : 1) - l->ListLineWidth());
    }
    // Comes after the heights, because they decide whether a scroll bar takes room from the
    // description.
    AjusterLargeurDescription();
}

bool TListeTAFSaisieCahier::ListeTravauxDeborde() const {
    auto* l = ListeTAF->Liste;
    // Counts the title row as well, since it shares the height of the list with the body rows.
    int total = 0;
    for (int row = 0; row < l->RowCount(); ++row) total += l->LireHauteurLigne(row) + l->ListLineWidth();
    return total > l->Height();
}

// Returns null for a position outside 1 to the row count. Otherwise the result points at a single
// static buffer that the next call overwrites, and painting calls this too. Copy the row, or the
// field needed, before opening a dialog, redisplaying or reading another row.
const LigneTravailCahier* TListeTAFSaisieCahier::Ligne(int position) const {
    if (!lignes_ || position < 1 || position > nombreLignes_) return nullptr;
    const uint32_t n = StockageRecordALaPosition(lignes_, uint32_t(position), kIndexLignesOrdre);
    static LigneTravailCahier lue;
    // the sets are the table's: only read through the copy
    if (!n || !StockageLireRecord(lignes_, n, &lue, sizeof lue)) return nullptr;
    return &lue;
}

// Unlike Ligne, which reads a copy, this moves the current record of the row table, and of the
// work table when the row has a stored item. Callers that must not disturb those positions save
// them first, as the mouse move does.
bool TListeTAFSaisieCahier::AllerALaLigne(int position) {
    if (!lignes_ || position < 1 || position > nombreLignes_) return false;
    if (!StockageAllerALaPosition(lignes_, kIndexLignesOrdre, uint32_t(position))) return false;
    PlacerTravailDeLaLigne();
    return true;
}

void TListeTAFSaisieCahier::PlacerTravailDeLaLigne() {
    const uint32_t t = EnregistrementCourant<LigneTravailCahier>(lignes_).Travail;
    // On a heading or a new row the work table stays where it was, so its current record says
    // nothing about such a row.
    if (t != 0 && T_Travaux()) StockageAllerAuRecord(T_Travaux(), t);
}

int TListeTAFSaisieCahier::PositionEnteteGenre(uint8_t genre) const {
    // Returns 0 when there is no such heading; valid positions start at 1.
    for (int p = 1; p <= nombreLignes_; ++p)
        if (const LigneTravailCahier* r = Ligne(p); r && r->Entete && r->Genre == genre) return p;
    return 0;
}

int TListeTAFSaisieCahier::PositionLigneTravail(uint32_t travail) const {
    // Zero is refused at once, because headings and the pending row carry it and it names no
    // stored item.
    if (travail == 0) return 0;
    for (int p = 1; p <= nombreLignes_; ++p)
        if (const LigneTravailCahier* r = Ligne(p); r && !r->Entete && r->Travail == travail) return p;
    return 0;
}

void TListeTAFSaisieCahier::SelectionnerLigneTravail(uint32_t travail) {
    // The position is looked up at the time of the call, because a redisplay or a new due date can
    // move the item. If the item is no longer listed, the selection stays as it is.
    if (const int p = PositionLigneTravail(travail)) {
        ListeTAF->ViderSelection();
        ListeTAF->SelectionnerLigne(p);
    }
}

void TListeTAFSaisieCahier::ViderSelection() { ListeTAF->ViderSelection(); }

// ---------------------------------------------------------------- labels of the current row

namespace {

std::string LibelleDocument(const LongSet& s, int i) {
    // Sets are read from 1. Testing the lower bound first keeps a negative number from turning
    // into a huge unsigned one in the second test.
    if (i < 1 || uint32_t(i) > s.Nombre) return {};
    const auto d = LireEnregistrement<DocumentJoint>(s[uint32_t(i)]);
    return d ? d->Libelle.Texte() : std::string();
}

std::string LibellesDocuments(const LongSet& s) {
    std::string r;
    for (uint32_t i = 1; i <= s.Nombre; ++i) {
        if (!r.empty()) r += " , ";
        r += LibelleDocument(s, int(i));
    }
    return r;
}

} // namespace

void TListeTAFSaisieCahier::LireDocumentLigneTAF(int i, std::string& texte) const {
    // This and the three readers below work on the table's current record, so the caller must
    // first have moved to the wanted row. Without a table they give an empty text.
    texte = lignes_ ? LibelleDocument(EnregistrementCourant<LigneTravailCahier>(lignes_).Documents, i) : std::string();
}
void TListeTAFSaisieCahier::LireSiteLigneTAF(int i, std::string& texte) const {
    texte = lignes_ ? LibelleDocument(EnregistrementCourant<LigneTravailCahier>(lignes_).Sites, i) : std::string();
}
void TListeTAFSaisieCahier::LireDocumentsLigneTAF(std::string& texte) const {
    texte = lignes_ ? LibellesDocuments(EnregistrementCourant<LigneTravailCahier>(lignes_).Documents) : std::string();
}
void TListeTAFSaisieCahier::LireSitesLigneTAF(std::string& texte) const {
    texte = lignes_ ? LibellesDocuments(EnregistrementCourant<LigneTravailCahier>(lignes_).Sites) : std::string();
}

// ---------------------------------------------------------------- drawing

bool TListeTAFSaisieCahier::DessinerEntete(TVyxCustomList* liste, int col, int row, TRect& r) {
    // True means the row is a heading and is already painted, so the cell drawers stop there.
    // False leaves the cell untouched for them.
    const LigneTravailCahier* l = Ligne(row - liste->FixedRows() + 1);
    if (!l || !l->Entete) return false;
    TCanvas& c = liste->Canvas();
    c.Brush.Color = kCouleurEntete;
    c.FillRect(r);
    // The other columns get the coloured band alone, which makes the heading look like one strip
    // across the list.
    if (ListeTAF->LireNumeroColonneAffichee(col + 1) != ListeTAF->LireNumeroColonne(kColDescription)) return true;
    c.Font.SetColor(clWhite);
    c.Font.SetStyle(fsBold);
    DessinerTexteCellule(c, r, 2, 0, LireGenreTravailAFaire(l->Genre), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    // the drop-down arrow that says the heading opens the popup
    const int x = r.Left + 85, y = (r.Top + r.Bottom) / 2;
    // The arrow starts 85 pixels in and is 8 wide, so a column of 93 pixels or less goes without
    // it.
    if (x + 8 < r.Right) {
        c.Pen.Color = clWhite;
        c.Brush.Color = clWhite;
        c.Polygon({{x, y - 2}, {x + 8, y - 2}, {x + 4, y + 2}});
    }
    return true;
}

namespace {

// A body cell's background and its plain font, white on navy when the row is chosen.
void PeindreFondCelluleTAF(TCanvas& c, const TRect& r, bool choisie) {
    c.Brush.Color = choisie ? clNavy : clWhite;
    c.FillRect(r);
    c.Font.SetColor(choisie ? clWhite : clBlack);
    // The cells share one canvas, and the bold set by a title or a heading would otherwise carry
    // over to this text.
    c.Font.SetStyle(0);
}

// One text a line of the list's row height, as far as the cell goes.
void DessinerLignesCelluleTAF(TCanvas& c, const TRect& r, int h, const std::vector<std::string>& lignes) {
    for (size_t i = 0; i < lignes.size(); ++i) {
        // With lines of 17 pixels in a 53 pixel cell, the texts start at 0, 17 and 34. A fourth
        // would start at 51 and be cut to 2 pixels, and a fifth ends the loop.
        TRect b{r.Left, r.Top + int(i) * h, r.Right, std::min(r.Bottom, r.Top + int(i + 1) * h)};
        if (b.Top >= r.Bottom) break;
        DessinerTexteCellule(c, b, 2, 0, lignes[i], DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
}

} // namespace

void TListeTAFSaisieCahier::DessinerDescription(TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState etat) {
    if (DessinerEntete(liste, col, row, r)) return;
    const LigneTravailCahier* l = Ligne(row - liste->FixedRows() + 1);
    TCanvas& c = liste->Canvas();
    PeindreFondCelluleTAF(c, r, etat & gdSelected);
    if (!l) return;
    // The pending text belongs to the row without a number. Stored items read their label from the
    // table at each paint.
    std::string texte = descriptionEnAttente_;
    if (l->Travail != 0) texte = LireLibelleTravailAFaire(l->Travail);
    DessinerLignesCelluleTAF(c, r, liste->DefaultRowHeight(), LignesTexte(texte));
}

void TListeTAFSaisieCahier::DessinerDate(TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState etat) {
    if (DessinerEntete(liste, col, row, r)) return;
    const LigneTravailCahier* l = Ligne(row - liste->FixedRows() + 1);
    TCanvas& c = liste->Canvas();
    PeindreFondCelluleTAF(c, r, etat & gdSelected);
    if (!l) return;
    double date = echeanceEnAttente_;
    if (l->Travail != 0) {
        const auto t = LireEnregistrement<TravailAFaire>(l->Travail);
        // An item that can no longer be read gives 0, which draws as an empty cell.
        date = t ? t->DateEcheance : 0;
    }
    DessinerLignesCelluleTAF(c, r, liste->DefaultRowHeight(), {DateCourteTravail(date)});
}

void TListeTAFSaisieCahier::DessinerAttaches(TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState etat, bool fichiers) {
    if (DessinerEntete(liste, col, row, r)) return;
    const LigneTravailCahier* l = Ligne(row - liste->FixedRows() + 1);
    TCanvas& c = liste->Canvas();
    PeindreFondCelluleTAF(c, r, etat & gdSelected);
    // Attachments are linked to a stored work number, so the pending row has none to draw.
    if (!l || l->Travail == 0) return;
    const LongSet& s = fichiers ? l->Documents : l->Sites;
    std::vector<std::string> libelles;
    for (uint32_t i = 1; i <= s.Nombre; ++i) libelles.push_back(LibelleDocument(s, int(i)));
    DessinerLignesCelluleTAF(c, r, liste->DefaultRowHeight(), libelles);
}

// ---------------------------------------------------------------- creation

void TListeTAFSaisieCahier::ListeTAFMouseUp(TMouseButton b, TShiftState, int x, int y) {
    if (b != TMouseButton::mbLeft) return;
    if (x > 0 && x < 19 && y > 0 && y < 20) return;
    auto* l = ListeTAF->Liste;
    TInfosDessin infos;
    l->CalculerInfosDessin(infos);
    const TListCoord cell = l->CalculerCelluleDuPoint(x, y, infos);
    // Headings open the popup from the first displayed column alone; a click on the rest of the
    // band does nothing.
    if (cell.Y < l->FixedRows() || cell.X != 0) return;
    const LigneTravailCahier* r = Ligne(cell.Y - l->FixedRows() + 1);
    if (!r || !r->Entete || !CreationPermise()) return;
    const uint8_t genre = r->Genre;
    const QPoint global = l->Client()->mapToGlobal(QPoint(x, y + 8));
    AfficherPopUp(global.x(), global.y(), genre);
}

void TListeTAFSaisieCahier::RemplirPopUpCreationTravail(uint8_t genre) {
    QMenu* m = PopupCreationElementTAF;
    m->clear();
    // Kept beyond the menu itself: the click arrives later, and the item is finally stored with
    // this kind when its date is entered.
    genrePopup_ = genre;
    auto ajouter = [this, m](const QString& texte, int tag) {
        QAction* a = m->addAction(texte);
        a->setData(tag);
        a->setProperty("tvlLibelle", texte);
        // the menu closes before the entry in place opens
        QObject::connect(a, &QAction::triggered, m, [this, tag, a] { CliquerPopUpCreationElementTAF(tag, QStringToAnsi(a->text())); },
                         Qt::QueuedConnection);
    };
    // The tags tell the click handler what was chosen: -1 starts a blank item, 1 and above start
    // one from a model's label, and 0 opens the creation of a model.
    ajouter(AnsiToQString(TraduireCle("EcnAffSaisieCahierPopupCreation")), -1);
    m->addSeparator();
    // the common models, then the shown teacher's, each label once, in byte order
    struct Libelles {
        std::set<std::string> ensemble;
    } libelles;
    if (UniteModelesTravailAFaire().Table()) {
        auto prendre = [](void* p) {
            static_cast<Libelles*>(p)->ensemble.insert(ModeleTravailAFaireCourant().Libelle.Texte());
            return false;
        };
        ParcourirModelesTravailAFaireCommuns(genre, prendre, &libelles);
        // Without a teacher the common models are offered alone. A label present in both lists
        // appears once, because the set drops the repeat.
        if (seance_.Professeur != 0) ProfesseurParcourirModelesTravailAFaire(genre, seance_.Professeur, prendre, &libelles);
    }
    int tag = 1;
    for (const std::string& s : libelles.ensemble) ajouter(AnsiToQString(s), tag++);
    m->addSeparator();
    ajouter(AnsiToQString(TraduireCle("EcnAffSaisieCahierPopupCreationModele")), 0);
}

void TListeTAFSaisieCahier::AfficherPopUp(int x, int y, uint8_t genre) {
    // Refilled at each opening, so the labels follow the kind clicked, the teacher shown and
    // models created since.
    RemplirPopUpCreationTravail(genre);
    PopupCreationElementTAF->popup(QPoint(x, y));
}

void TListeTAFSaisieCahier::CliquerPopUpCreationElementTAF(int tag, const std::string& libelle) {
    // Handled before the rest because it adds no row: it opens the model dialog for the kind of
    // the menu and leaves the list as it is.
    if (tag == 0) {
        OuvrirCreationModeleTAF(genrePopup_, seance_.Professeur);
        return;
    }
    // Tested again although the heading click did so: the action runs through the event queue,
    // after the menu has closed.
    if (!CreationPermise()) return;
    if (seance_.Cahier == 0) {
        // The notebook entry is created when its first item is asked for. Without the callback, or
        // if it returns 0, no row is added, since an item can't be stored without an entry.
        const uint32_t cahier = CreerCahierVide ? CreerCahierVide() : 0;
        if (cahier == 0) return;
        seance_.Cahier = cahier;
    }
    AjouterLigneTravailNouveau(genrePopup_);
    descriptionEnAttente_.clear();
    echeanceEnAttente_ = 0;
    // The text comes back from a menu action, where ampersands mark accelerators. A blank item,
    // tag -1, keeps an empty description.
    if (tag > 0) descriptionEnAttente_ = SansAccelerateur(libelle);
    // Must come before the cell's rectangle is computed below, because it gives the grid its new
    // row and heights.
    DefinirLignesTravaux();
    ListeTAF->ViderSelection();
    // a double click on the new row's description, just under the heading, opens its entry
    auto* l = ListeTAF->Liste;
    // The new row sorts right after its heading. With the heading at position 4 it's at 5, which
    // is grid row 5 when one row is fixed.
    const int ligne = PositionEnteteGenre(genrePopup_) + 1;
    const int col = l->LirePositionAfficheeColonne(ListeTAF->LireNumeroColonne(kColDescription)) - 1;
    TRect r;
    l->RectangleCellule(std::max(0, col), ligne + l->FixedRows() - 1, r);
    l->MouseDown(TMouseButton::mbLeft, TShiftState(ssLeft | ssDouble), r.Left + 1, r.Top + 1);
}

// ---------------------------------------------------------------- entries in place

bool TListeTAFSaisieCahier::EditionRefusee(const LigneTravailCahier* l, bool avecCahier) const {
    // Refuses a missing row or a heading before looking at the rights, so callers may use the row
    // once this returns false.
    if (!l || l->Entete) return true;
    // another rich-text entry of the screen is running
    if (ChampSaisieTexteRiche) return true;
    // The description and date entries ask for an existing notebook entry; the attachment entry
    // passes false and checks for a stored item instead.
    if (avecCahier && seance_.Cahier == 0) return true;
    return !EditionPermise();
}

void TListeTAFSaisieCahier::Reafficher() {
    // The screen's callback takes precedence, as a change can show elsewhere than in this list.
    // Without it the list redisplays itself for the same lesson, which drops the pending item and
    // rebuilds the rows.
    if (AfficherCahier) AfficherCahier();
    else ActualiserAffichageListeTravauxAFaireDuCahierDeTexte(seance_);
}

void TListeTAFSaisieCahier::EditerDescription(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    const LigneTravailCahier* pl = Ligne(row - liste->FixedRows() + 1);
    if (EditionRefusee(pl, true)) return;
    // A copy, because the list repaints while the entry is open and each paint overwrites the
    // static row that pl points at.
    const LigneTravailCahier l = *pl;
    std::string texte = l.Travail != 0 ? LireLibelleTravailAFaire(l.Travail) : descriptionEnAttente_;
    const bool valide = SaisirTexteRicheDansCelluleListe(*liste, col, row, kLongueurDescription, false, false, true, TesterToucheEntree,
                                                         touche, texte);
    // Giving up on a new item redisplays the list, and the pending row goes with it.
    if (!valide) {
        Reafficher();
        return;
    }
    // Counts bytes, which fits the ANSI strings used here.
    if (texte.size() > size_t(kLongueurDescription)) texte.resize(kLongueurDescription);
    // Nothing is stored yet: the text waits in the pending field and the entry is asked to go on
    // to the due date, where the record is created. An empty text leaves the row waiting.
    if (l.Travail == 0) {
        if (texte.empty()) return;
        descriptionEnAttente_ = texte;
        continuer = true;
        return;
    }
    // ModifierLibelleTravailAFaire works on the current record, so the move must succeed first.
    if (!T_Travaux() || !StockageAllerAuRecord(T_Travaux(), l.Travail)) return Reafficher();
    if (texte == TravailAFaireCourant().Libelle.Texte()) return Reafficher();
    // A refusal is reported as another item having the same description and date. The redisplay
    // then brings the old text back.
    if (!ModifierLibelleTravailAFaire(texte)) {
        AfficherMessage(true, TraduireCle("EcnAffSaisieCahierTravailAFaireDejaExistantAvecDescEtDate"), "", gmSimple, mbOK);
        Reafficher();
        return;
    }
    Reafficher();
    // Selected after the redisplay, which rebuilds the rows; the record number is what survives
    // it.
    SelectionnerLigneTravail(l.Travail);
}

double TListeTAFSaisieCahier::DateEcheanceProposee() const {
    // Proposes the date of the next lesson, except in the last week of the year, where none is
    // looked for. With no next lesson (0) the proposal is the day of the lesson shown.
    if (SemaineChoisie() < DerniereSemaineAnnee()) {
        const double d = DateSeanceSuivanteSelon(seance_.Semaine, seance_.Cours, seance_.Professeur, false);
        if (d != 0) return d;
    }
    return seance_.Date;
}

void TListeTAFSaisieCahier::EditerDate(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    const LigneTravailCahier* pl = Ligne(row - liste->FixedRows() + 1);
    if (EditionRefusee(pl, true)) return;
    const LigneTravailCahier l = *pl;
    double date = 0;
    if (l.Travail != 0) {
        const auto t = LireEnregistrement<TravailAFaire>(l.Travail);
        if (!t) return Reafficher();
        date = t->DateEcheance;
    } else {
        // a new item has no entry of its date before its description
        if (descriptionEnAttente_.empty()) return;
        date = DateEcheanceProposee();
    }
    TRect r = liste->CalculerRectangleCellule(col, row);
    // Keeps the date field one line high in a taller row: for a row of 53 pixels with 17 pixel
    // lines and a 1 pixel separator, the field stops at 18.
    r.Bottom = std::min(r.Bottom, r.Top + liste->DefaultRowHeight() + liste->ListLineWidth());
    const CalendrierBase c = LireCalendrier();
    // The choice is limited to the days of the school calendar. Giving up redisplays the list,
    // which also removes a pending new row.
    if (!SaisirDateDansRectangle(liste->Controle(), r, true, c.PremierJour, c.DernierJour, false, TesterToucheEntree, touche, date)) {
        Reafficher();
        return;
    }
    // Due dates are compared as whole days below, so an hour would hide a duplicate or make an
    // unchanged date look changed.
    date = std::floor(date);
    const uint32_t cahier = seance_.Cahier;
    if (l.Travail == 0) {
        // Checked before creating, so the user gets the reason. The pending item is then dropped
        // by the redisplay and must be started again.
        if (TravailAFaireExiste(cahier, descriptionEnAttente_, date)) {
            AfficherMessage(true, TraduireCle("EcnAffSaisieCahierTravailAFaireDejaExistantAvecDescEtDate"), "", gmSimple, mbOK);
            Reafficher();
            ListeTAF->ViderSelection();
            return;
        }
        echeanceEnAttente_ = date;
        const std::string description = descriptionEnAttente_;
        // The kind comes from the menu that added the row, which is also the kind the row was
        // given.
        if (!CreerTravailAFaire(description, genrePopup_, cahier, date)) {
            Reafficher();
            return;
        }
        // Read at once, while the new record is still current; the redisplay walks the work table
        // and may move it.
        const uint32_t travail = StockageNumeroRecordCourant(T_Travaux());
        Reafficher();
        SelectionnerLigneTravail(travail);
        return;
    }
    if (!T_Travaux() || !StockageAllerAuRecord(T_Travaux(), l.Travail)) return Reafficher();
    if (date == TravailAFaireCourant().DateEcheance) return Reafficher();
    // Changing the date can create the same clash as changing the text, so a refusal gives the
    // same message and the old date returns.
    if (!ModifierDateTravailAFaire(date)) {
        AfficherMessage(true, TraduireCle("EcnAffSaisieCahierTravailAFaireDejaExistantAvecDescEtDate"), "", gmSimple, mbOK);
        Reafficher();
        return;
    }
    Reafficher();
    SelectionnerLigneTravail(l.Travail);
}

void TListeTAFSaisieCahier::EditerAttaches(TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer, bool fichiers) {
    continuer = false;
    const LigneTravailCahier* pl = Ligne(row - liste->FixedRows() + 1);
    if (EditionRefusee(pl, false) || pl->Travail == 0) return;
    // Saved before the dialog opens, because pl points at the shared static row and repainting
    // changes it.
    const uint32_t travail = pl->Travail;
    OuvrirDocumentsJoints(seance_.Cahier, travail, seance_.Professeur, options_.TailleMaxDocument,
                          fichiers ? kSelectionDocumentsFichiers : kSelectionDocumentsLiens, seance_.Date);
    // Done whatever happened in the dialog: attachments may have been added or removed, and both
    // the labels and the row height depend on them.
    Reafficher();
    SelectionnerLigneTravail(travail);
}

// ---------------------------------------------------------------- deletion and hints

void TListeTAFSaisieCahier::SupprimerTravailSelectionne() {
    if (ListeTAF->NombreLignesSelectionnees() == 0) return;
    const LigneTravailCahier* l = Ligne(ListeTAF->LigneSelectionnee(1));
    if (!l || l->Entete || l->Travail == 0) return;
    // Saved before the question is asked, since repainting while the message is open would
    // overwrite the row behind l.
    const uint32_t travail = l->Travail;
    if (AfficherMessage(true, TraduireCle("EcnAffSaisieCahierConfirmerSuppression"), "", gmConfirmation, mbOui | mbNon) != mrYes) return;
    // The deletion acts on the current record, so it runs only if the move to this item succeeded.
    if (T_Travaux() && StockageAllerAuRecord(T_Travaux(), travail)) SupprimerTravailAFaire();
    ListeTAF->ViderSelection();
    Reafficher();
}

void TListeTAFSaisieCahier::ListeTAFMouseMove(int x, int y) {
    auto* l = ListeTAF->Liste;
    TInfosDessin infos;
    l->CalculerInfosDessin(infos);
    const TListCoord cell = l->CalculerCelluleDuPoint(x, y, infos);
    std::string bulle;
    if (lignes_ && cell.Y >= l->FixedRows() && cell.X >= 0) {
        const std::string nom = ListeTAF->LireNomColonne(l->LireNumeroColonneAffichee(cell.X + 1));
        const bool fichiers = nom == kColDocAttache;
        if (fichiers || nom == kColSiteAttache) {
            // Looking up the row under the mouse moves both tables. These guards put them back, or
            // moving the mouse would change the current item.
            TPositionSauvee garde(lignes_);
            TPositionSauvee gardeTravaux(T_Travaux());
            if (AllerALaLigne(cell.Y - l->FixedRows() + 1)) {
                const LigneTravailCahier& r = EnregistrementCourant<LigneTravailCahier>(lignes_);
                const LongSet& s = fichiers ? r.Documents : r.Sites;
                const int largeur = ListeTAF->LireLargeurColonneNommee(nom);
                bool deborde = false;
                // Adds the 2 pixel margin the cell is drawn with. In a 100 pixel column a 98 pixel
                // label fits and a 99 pixel one overflows. One overflowing label is enough to show
                // the full list of labels.
                for (uint32_t i = 1; i <= s.Nombre && !deborde; ++i) deborde = l->Canvas().TextWidth(LibelleDocument(s, int(i))) + 2 > largeur;
                if (!r.Entete && r.Travail != 0 && deborde) bulle = LibellesDocuments(s);
            }
        }
    }
    if (bulle.empty()) QToolTip::hideText();
    else QToolTip::showText(l->Client()->mapToGlobal(QPoint(x, y)), AnsiToQString(bulle), l->Client());
}

// ---------------------------------------------------------------- paste and the work given

double DateEcheanceTravailColle(uint32_t coursCopie, const TypeDomaineHebdomadaire& semaineCopie, double echeance, uint32_t nouveauCours,
                                const TypeDomaineHebdomadaire& nouvelleSemaine) {
    // The pasted item keeps its distance in lessons, not in days: work due two lessons after the
    // copied one is due two lessons after the new one.
    const auto copie = LireEnregistrement<Cours>(coursCopie);
    const uint32_t professeurCopie = LirePremierProfesseurCours(coursCopie);
    const uint32_t professeur = LirePremierProfesseurCours(nouveauCours);
    // how many occurrences of the lesson, from the one after the copied occurrence to the due day
    int32_t n = 0;
    const double r = DateSeanceSuivanteSelon(semaineCopie, coursCopie, professeurCopie, true);
    // A due day before the next lesson, or no next lesson, leaves the count at 0, which is then
    // treated like 1.
    if (copie && r != 0 && echeance >= r) {
        // Extends the search from the first place of the due day to its last: with 20 places a
        // day, 19 are added. A lesson late on the due day is then counted.
        const uint32_t ppj = uint32_t(PlacesParJourGrille());
        ParcourirSeancesProfesseurMatiere(
            professeurCopie, copie->Matiere,
            [&](int32_t) {
                const Cours& x = CoursCourant();
                // The walk covers the teacher's lessons in the subject, and those given to other
                // classes or groups must not count.
                if (x.Classe == copie->Classe && x.Groupe == copie->Groupe) ++n;
                return false;
            },
            ConvertirDateEnPlace(r), ConvertirDateEnPlace(std::floor(echeance)) + ppj - 1);
    }
    // A count of 0 or 1 gives the lesson right after the new one. A count of 3 passes 2 to
    // DateNiemeSeanceSuivante.
    double date = n > 1 ? DateNiemeSeanceSuivante(nouvelleSemaine, nouveauCours, professeur, n - 1, false)
                        : DateSeanceSuivanteSelon(nouvelleSemaine, nouveauCours, professeur, false);
    // If the date found isn't a working day, the nearest following lesson is taken instead of the
    // counted one.
    if (date != 0 && !AdministrationEcrans.EstJourOuvreAnnee(true, date))
        date = DateSeanceSuivanteSelon(nouvelleSemaine, nouveauCours, professeur, false);
    const CalendrierBase c = LireCalendrier();
    // Last resort when no date was found or it falls outside the school year: the day of the new
    // lesson itself. That can still be 0 if the course can't be read.
    if (date == 0 || date < std::floor(c.PremierJour) || date > c.DernierJour)
        date = DateCoursEnSemaine(nouveauCours, TMethodesDomaine::PremiereSemaine(nouvelleSemaine));
    return date;
}

void CopierTravauxCahier(uint32_t cahierCopie, uint32_t nouveauCahier) {
    const auto source = LireEnregistrement<CahierDeTexte>(cahierCopie);
    const auto cible = LireEnregistrement<CahierDeTexte>(nouveauCahier);
    if (!source || !cible || !T_Travaux()) return;
    // The numbers are gathered before the loop, so adding items to the same table doesn't disturb
    // the iteration.
    for (uint32_t travail : TravauxDuCahier(cahierCopie)) {
        const auto t = LireEnregistrement<TravailAFaire>(travail);
        if (!t) continue;
        const double date = DateEcheanceTravailColle(source->Cours, source->Semaines, t->DateEcheance, cible->Cours, cible->Semaines);
        // An item that can't be created is skipped along with its attachments, and the others are
        // still copied.
        if (!CreerTravailAFaire(t->Libelle.Texte(), t->Genre, nouveauCahier, date)) continue;
        // Must be read before anything else moves the work table, because the attachments are
        // linked to this number.
        const uint32_t copie = StockageNumeroRecordCourant(T_Travaux());
        // Collected first and linked after the walk, so that no relation is created while the
        // documents are being walked.
        std::vector<uint32_t> documents;
        if (T_Documents()) {
            TPositionSauvee garde(T_Documents());
            TravailAFaireParcourirDocuments(
                travail,
                [](void* p) {
                    static_cast<std::vector<uint32_t>*>(p)->push_back(NumeroCourant(UniteDocumentsJoints()));
                    return false;
                },
                &documents);
        }
        // The copy points at the same document records as the source; the documents themselves
        // aren't duplicated.
        for (uint32_t d : documents) CreerRelationDocumentJointTAF(d, copie, nouveauCahier);
    }
}

void ActualiserBoutonTravailDonne(TButton* bouton, uint32_t cours, uint32_t professeur, double date) {
    if (!bouton) return;
    // Course and date are tested first, so the search for work isn't run without them. The button
    // is enabled only when there is something to list, and the hint explains either state.
    const bool donne = cours != 0 && date != 0 && ExisteTravailAFaireMemeDate(cours, professeur, date);
    bouton->SetEnabled(donne);
    bouton->SetHint(TraduireCle(donne ? "EcnAffSaisieCahierListeTravauxDonnesPourLeCours" : "EcnAffSaisieCahierAucunTAFDonnePourAujourdhui"));
}

int CliquerBoutonTravailDonne(QWidget* panelTitreCahier, QWidget* panelGrilleEtCDT, uint32_t cours, uint32_t professeur, double date) {
    if (!panelTitreCahier || cours == 0) return 0;
    constexpr int kLargeur = 500;
    // 500 pixels left of the caption's right end, just under it; too near the left, under the
    // right end of the panel beside the grid
    QWidget* appui = panelTitreCahier;
    QWidget* fenetre = panelTitreCahier->window();
    if (panelTitreCahier->mapTo(fenetre, QPoint(panelTitreCahier->width(), 0)).x() < kLargeur && panelGrilleEtCDT) appui = panelGrilleEtCDT;
    // Only the horizontal position is taken from this point. The vertical one comes from the
    // caption below, so the list opens under it whichever panel gives the right end.
    const QPoint coin = appui->mapToGlobal(QPoint(appui->width(), panelTitreCahier->height()));
    const QPoint bas = panelTitreCahier->mapToGlobal(QPoint(0, panelTitreCahier->height()));
    // A right end at 900 on the screen puts the list at 400. The minimum of 1 keeps it from
    // starting left of the screen's origin.
    const int gauche = std::max(1, coin.x() - kLargeur);
    const int r = AfficherListeInfoDiverses(kInfosTravauxDonnes, ObjetTravauxDonnes(cours, date, professeur), gauche, kLargeur, nullptr, true,
                                            "", std::max(1, bas.y()));
    // A result of 1 is answered with the message that no work is due that day, and is still
    // returned to the caller.
    if (r == 1) AfficherMessage(true, TraduireCle("EcnAffSaisieCahierAucunTAFDonnePourAujourdhui"), "", gmInformation, mbOK);
    return r;
}

} // namespace tvl
