/*
 * Runs a sheet that checks report cards under level, class and teacher filters and lists what is
 * missing. The anchored screen object creates, docks and sizes the sheet. LancerVerification runs
 * the check inside a wait window, then refreshes the title and the list. The results sit in a
 * table outside the widget, so the drawing callbacks read its current record, and the list must
 * move that table to a row before the row is painted. Filters and sort column live in the global
 * FiltresVerification, which the combo handlers write before they start a new check.
 */
#include "marks/verification/EcnVerificationBulletin.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "dialogs/AffichagePeriode.h"
#include "marks/bulletins/EcnBulletin.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "marks/verification/TvlVerificationBulletin.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/windows/CodePages.h"
#include "print/dialogs/Jauge.h"
#include "print/dialogs/PatienterImpression.h"
#include "recordstore/Stockage.h"
#include "tables/Referentiels.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"

namespace tvl {

FiltresVerificationBulletin FiltresVerification;
// The one live sheet, or null. Callbacks and free functions reach the sheet through this pointer,
// so they test it before use; the destructor sets it back to null.
TFicheVerificationBulletin* FicheVerificationBulletin = nullptr;

namespace {

using namespace vcl;

// The sheet follows its host's size, its period chooser docked in the title; the check runs from the
// start on every docking.
TEcranAncre<TFicheVerificationBulletin> ecranVerification = [] {
    using F = TFicheVerificationBulletin;
    TEcranAncre<F> e(&FicheVerificationBulletin);
    e.Panneaux = {&F::PanelVerificationBulletin};
    e.SuivreTailleHote = true;
    // while it is docked, the print command prints the list and no report card
    e.SurCreer = [](F& f, QWidget*, int32_t) {
        SousEcransBulletins.Verification = true;
        AfficherPanelPeriode(f.PanelPeriode, 2, false);
    };
    // The panel is shown and sized before the check starts, because the check processes events
    // while it runs and the sheet can be painted meanwhile.
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        f.PanelVerificationBulletin->Show();
        RedimensionnerVerificationBulletin();
        LancerVerification(true);
    };
    // Undoes what SurCreer set: the print flag is dropped and the period chooser is taken out of
    // the title.
    e.SurRetirer = [](F&) {
        SousEcransBulletins.Verification = false;
        RetirerPanelPeriode();
    };
    // These vectors hold positions in name and sort indexes, which mean nothing once the sheet is
    // detached from its data.
    e.SurDetacher = [](F& f) {
        f.Niveaux.clear();
        f.Classes.clear();
        f.Professeurs.clear();
        f.LignesSelectionnees.clear();
    };
    e.SurRedimensionner = [](F& f, QWidget* hote) {
        // A margin of 5 by 20 pixels is left in the host, and max keeps the sizes from going
        // negative. A host of 805 by 620 gives a sheet of 800 by 600, whose list panel starts at y
        // 52 and is 548 high.
        const int w = std::max(0, hote->width() - 5), h = std::max(0, hote->height() - 20);
        f.PanelVerificationBulletin->SetBounds(0, 0, w, h);
        f.PanelTitre->SetBounds(0, 0, w, 50);
        f.PanelTitreSup->SetBounds(0, 0, w, 26);
        f.PanelTitreInf->setGeometry(6, 28, std::max(0, w - 12), 20);
        f.PanelTitreSupPreResize();
        f.PanelFenetreVerification->SetBounds(0, 52, w, std::max(0, h - 52));
        f.PanelFenetreVerificationPreResize();
    };
    return e;
}();

constexpr TColor kCouleurTitreSup = 12615935;
constexpr TColor kGrisSansObjet = 14869218;
constexpr TColor kJauneBulle = 14417919;
// Index used for the name-ordered positions in this code. Filters, combo vectors and
// RecordALaPositionEcnVerificationBulletin must agree on it, or a stored position would point at
// another record.
constexpr uint32_t kIndexNomsEcnVerificationBulletin = 2;

// The four identity columns, the eleven flag columns (their rank in the sort columns), the marks.
constexpr int kPremierDrapeau = 4, kDernierDrapeau = 14;
const char* const kTitresGroupes[] = {"EcnVerificationBulletinAppProfesseurs", "EcnVerificationBulletinConseilDeClasse"};

// The results row of a grid row (the fixed rows first); false when none.
bool AllerALaLigne(int ligneGrille, int lignesFixes) {
    TTableStockage* t = VerificationsBulletin();
    // Grid rows count from 0 and include the titles, while sort positions count from 1. With two
    // fixed rows, grid row 2 gives position 1 and row 6 gives position 5; row 1 gives 0 and is
    // refused as a title.
    const int position = ligneGrille - lignesFixes + 1;
    return t && position >= 1 && StockageAllerALaPosition(t, kIndexVerificationTri, uint32_t(position));
}

// Looked up by name at each call. The drawing function behind the name is registered by
// InitialiserEcranVerificationBulletin, which has to run before the list is painted.
QImage IconeManquant() { return LoadResource("IMAGEHENSB", TResourceType::Bitmap); }

// A red cross on a transparent square: an item still missing.
QImage DessinerIconeManquant() {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 0, 0), 2.5));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    return image;
}

void RemplirEcnVerificationBulletin(TCanvas& c, const TRect& r, TColor couleur) {
    c.Brush.Color = couleur;
    c.FillRect(r);
}

// The positions of a table's records that the test keeps, in name order.
template <class Garder>
std::vector<uint32_t> PositionsRetenues(const TUniteTable& unite, Garder garder) {
    std::vector<uint32_t> positions;
    TTableStockage* t = unite.Table();
    if (!t) return positions;
    // The walk below moves the table's current record; this guard puts it back on return, so
    // callers keep their place.
    TPositionSauvee garde(t);
    // p advances for skipped records too, so it stays a true index position. If only the second
    // and fifth records pass the test, the result is 2 and 5, not 1 and 2. The test runs while its
    // record is current, which lets it read the record directly.
    uint32_t p = 1;
    for (bool ok = StockageAllerAuPremier(t, kIndexNomsEcnVerificationBulletin); ok; ok = StockageAllerAuSuivant(t, kIndexNomsEcnVerificationBulletin), ++p)
        if (garder(StockageNumeroRecordCourant(t))) positions.push_back(p);
    return positions;
}

uint32_t RecordALaPositionEcnVerificationBulletin(const TUniteTable& unite, uint32_t position) {
    // Position 0 stands for no filter and gives record 0, which the callers read as no
    // restriction.
    return unite.Table() && position ? StockageRecordALaPosition(unite.Table(), position, kIndexNomsEcnVerificationBulletin) : 0;
}

// Fills a list: its first item, then one per position; the kept position selected (the first item
// when it is 0 or gone), and written back.
void RemplirListe(QComboBox* combo, const std::string& premier, const std::vector<uint32_t>& positions,
                  const std::function<std::string(uint32_t)>& texte, uint32_t& garde) {
    // Clearing and refilling a combo changes its current index; with signals blocked, that does
    // not reach the change handlers and start a check.
    const QSignalBlocker b(combo);
    combo->clear();
    combo->addItem(win::ToQString(premier));
    int choisi = 0;
    for (size_t i = 0; i < positions.size(); ++i) {
        combo->addItem(win::ToQString(texte(positions[i])));
        // Item 0 is the "all" entry, so a position sits one item further than its place in the
        // vector. With positions 2, 5, 9 and 5 kept, item 2 is selected. Positions start at 1, so
        // a kept 0 matches none of them.
        if (positions[i] == garde) choisi = int(i) + 1;
    }
    // garde refers to a field of FiltresVerification, so a choice that left the list also stops
    // filtering the next check.
    if (choisi == 0) garde = 0;
    combo->setCurrentIndex(choisi);
}

// The hint panel shows while the right button is held on a group title.
class SuiviSourisTitres : public QObject {
public:
    using QObject::QObject;
    // Returns true for the right press that opens the hint and lets the other events go on to the
    // list.
    bool eventFilter(QObject* o, QEvent* e) override;
};

} // namespace

// Builds the widgets, then connects them, then fills the titles, columns and filters. The
// callbacks use the list and the combos, so those must exist before the connections are made.
TFicheVerificationBulletin::TFicheVerificationBulletin() {
    setObjectName("FicheVerificationBulletin");
    PanelVerificationBulletin = vcl::Child<TVyxPanel>(this, "PanelVerificationBulletin");
    PanelVerificationBulletin->SetBevelOuter(TBevelCut::bvNone);
    PanelTitre = vcl::Child<TVyxPanel>(PanelVerificationBulletin, "PanelTitre");
    PanelTitre->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreSup = vcl::Child<TVyxPanel>(PanelTitre, "PanelTitreSup");
    PanelTitreSup->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreSup->SetColor(kCouleurTitreSup);
    PanelPeriode = vcl::Child<TVyxPanel>(PanelTitreSup, "PanelPeriode");
    PanelPeriode->SetBevelOuter(TBevelCut::bvNone);
    const auto combo = [this](const char* nom) {
        auto* c = new QComboBox(PanelTitreSup);
        c->setObjectName(nom);
        c->setFocusPolicy(Qt::StrongFocus);
        return c;
    };
    ComboNiveau = combo("ComboNiveau");
    ComboClasse = combo("ComboClasse");
    ComboProf = combo("ComboProf");
    BtnRelancerVerification = vcl::Child<TButton>(PanelTitreSup, "BtnRelancerVerification");
    PanelTitreInf = vcl::Child<QLabel>(PanelTitre, "PanelTitreInf");
    QFont gras = PanelTitreInf->font();
    gras.setBold(true);
    PanelTitreInf->setFont(gras);
    PanelFenetreVerification = vcl::Child<TVyxPanel>(PanelVerificationBulletin, "PanelFenetreVerification");
    PanelFenetreVerification->SetBevelOuter(TBevelCut::bvNone);
    ListeVerification = vcl::Child<TVyxSortedStringList>(PanelFenetreVerification, "ListeVerification");
    // A single sort level: the code reads and writes sort column 1 alone.
    ListeVerification->SetNombreTris(1);
    // Child of the list, so its position is given in the list's coordinates; the mouse filter
    // converts the point accordingly.
    PanneauBulle = vcl::Child<QLabel>(ListeVerification, "PanneauBulle");
    PanneauBulle->setAutoFillBackground(true);
    QPalette p = PanneauBulle->palette();
    // The constant keeps red in its low byte, then green, then blue, while QColor takes them in
    // that order as arguments: 14417919 splits into 255, 255 and 219.
    p.setColor(QPalette::Window, QColor(kJauneBulle & 0xFF, (kJauneBulle >> 8) & 0xFF, (kJauneBulle >> 16) & 0xFF));
    PanneauBulle->setPalette(p);
    PanneauBulle->setFrameShape(QFrame::Box);
    PanneauBulle->hide();
    // The filter goes on the inner client widget, the one that receives the grid's mouse events.
    // Its parent is the sheet, so it is destroyed with it.
    ListeVerification->Liste->Client()->installEventFilter(new SuiviSourisTitres(this));

    QObject::connect(ComboNiveau, &QComboBox::currentIndexChanged, this, [this](int i) { ComboNiveauChange(i); });
    QObject::connect(ComboClasse, &QComboBox::currentIndexChanged, this, [this](int i) { ComboClasseChange(i); });
    QObject::connect(ComboProf, &QComboBox::currentIndexChanged, this, [this](int i) { ComboProfChange(i); });
    // Passing false keeps the resume points, so the check goes on from where it was interrupted.
    BtnRelancerVerification->OnClick = [](TObject*) { LancerVerification(false); };

    auto* l = ListeVerification;
    // One function serves both the first access and the advance: it goes straight to the row asked
    // for instead of stepping, so the order in which rows are painted does not matter.
    const auto aller = [l](TObject*, TListCoord c) { return AllerALaLigne(c.Y, l->Liste->FixedRows()); };
    l->SurAccederAuPremier = aller;
    l->SurAvancer = aller;
    // Saves the results table's current record, and the restore callback below brings it back;
    // this lets the list move through rows without losing the caller's place.
    l->SurSauverPointeurs = [](TObject*) {
        if (VerificationsBulletin()) StockageSauverPosition(VerificationsBulletin());
    };
    l->SurRestaurerPointeurs = [](TObject*) {
        if (VerificationsBulletin()) StockageRestaurerPosition(VerificationsBulletin());
    };
    l->SurTrierColonnes = [this](TObject*, TypeTrisChanges) {
        // The sort column is kept in the global filters, cut to 30 characters, then the list is
        // rebuilt, which recomputes the sort keys and restores the selection.
        FiltresVerification.ColonneTri = ListeVerification->LireColonneTri(1).substr(0, 30);
        AfficherResultatsVerification();
    };
    // Rebuilds the whole vector from the list at each change. Rows are numbered from 1, so a
    // result below 1 is dropped, and the sort puts the rest in row order.
    l->SurSelection = [this](TObject*) {
        LignesSelectionnees.clear();
        for (int i = 1; i <= ListeVerification->NombreLignesSelectionnees(); ++i)
            if (const int r = ListeVerification->LigneSelectionnee(i); r >= 1) LignesSelectionnees.push_back(uint32_t(r));
        std::sort(LignesSelectionnees.begin(), LignesSelectionnees.end());
    };
    l->SurParseur = [this](TObject*, const std::string& texte) { return ListeVerificationSurParseur(texte); };

    // FormCreate
    BtnRelancerVerification->SetCaption(TraduireCle("EcnVerificationBulletinReprendreLaVerification"));
    InitialiserListeVerification();
    // Above 1, the combos stay hidden and are not filled, so their position vectors stay empty and
    // PanelTitreSupPreResize gives their room to the button.
    const bool filtres = ProfesseurConnecte <= 1;
    for (QComboBox* c : {ComboNiveau, ComboClasse, ComboProf}) c->setVisible(filtres);
    if (filtres) RemplirComboNiveau();
}

TFicheVerificationBulletin::~TFicheVerificationBulletin() {
    // The global is cleared only if it still names this object, so that destroying an old sheet
    // cannot wipe the pointer to a newer one.
    if (FicheVerificationBulletin == this) FicheVerificationBulletin = nullptr;
    LibererVerifications();
}

void TFicheVerificationBulletin::InitialiserListeVerification() {
    auto* l = ListeVerification;
    l->SupprimerColonnes();
    // AfficherResultatsVerification passes the same count of two fixed rows when it sets the
    // number of lines; change both together.
    l->Liste->SetFixedRows(2);
    l->Liste->SetFixedCols(0);
    l->Liste->SetVyxOptions(AvecMultiSelec);
    // the single titles span both title rows: no relief line between them
    l->Liste->Ctl3D = false;
    // Titles: bold, centred, over both rows unless grouped on the first.
    const auto titre = [](std::string premier, std::string second) {
        // Draws one title cell. With an empty second text, the first is drawn on whichever title
        // row is asked for, within the merged rectangle. Otherwise row 0 shows the group title if
        // the cell is merged and stays blank if not, and row 1 shows the column's own title.
        return [premier, second](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState) {
            auto* sl = static_cast<TVyxStringList*>(liste);
            auto& c = liste->Canvas();
            TRect t = r;
            // t starts as the plain cell and is widened by the call when the cell belongs to a
            // merge. The displayed column name is asked for with a number counted from 1, hence
            // col + 1.
            const bool groupe = sl->EtendreCelluleFusionnee(sl->LireNomColonneAffichee(col + 1), col + 1, row, t) != 0;
            const std::string texte = second.empty() ? premier : row == 0 ? (groupe ? premier : std::string()) : second;
            RemplirEcnVerificationBulletin(c, t, liste->FixedColor());
            c.Font.SetStyle(fsBold);
            c.Font.SetColor(clBlack);
            DessinerTexteCellule(c, t, 2, 0, TraduireCle(texte), DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
            c.Pen.Color = clGray;
            c.MoveTo(t.Left, t.Bottom - 1);
            c.LineTo(t.Right - 1, t.Bottom - 1);
            c.LineTo(t.Right - 1, t.Top - 1);
        };
    };
    // Makes a drawing callback for a text column. lire takes no argument: it reads the current
    // record of the results table, which the list has placed on the row through
    // SurAccederAuPremier or SurAvancer.
    const auto texte = [](std::string (*lire)(), bool gras, bool grisSansProf, uint32_t format) {
        return [lire, gras, grisSansProf, format](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState etat) {
            auto& c = liste->Canvas();
            const bool selection = etat & gdSelected;
            const bool gris = grisSansProf && VerificationsBulletin() && VerificationCourante().Professeur == 0;
            // Selection wins over the grey, which marks rows without a teacher in the columns that
            // ask for it; here those are the subject and the marks.
            RemplirEcnVerificationBulletin(c, r, selection ? clHighlight : gris ? kGrisSansObjet : clWhite);
            c.Font.SetStyle(gras ? fsBold : 0);
            c.Font.SetColor(selection ? clHighlightText : clBlack);
            if (VerificationsBulletin())
                DessinerTexteCellule(c, r, 3, 0, lire(), format | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | DT_END_ELLIPSIS);
        };
    };
    // Makes a drawing callback for a flag column, whose rank picks the pair of flags to read in
    // the current record. Without results the pair is null and the cell is left white, or
    // highlighted if selected.
    const auto drapeau = [](int rang) {
        return [rang](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState etat) {
            auto& c = liste->Canvas();
            const PaireVerification* p = VerificationsBulletin() ? PaireColonneVerification(VerificationCourante(), rang) : nullptr;
            const bool selection = etat & gdSelected;
            RemplirEcnVerificationBulletin(c, r, selection ? clHighlight : p && p->SansObjet ? kGrisSansObjet : clWhite);
            if (!p || !p->Manquant) return;
            // For ranks 4 to 6, a not-applicable item shows grey without a cross even if it is
            // flagged missing. Later ranks can show both the grey and the cross.
            if (rang <= 6 && p->SansObjet) return;
            const QImage icone = IconeManquant();
            c.Draw(r.Left + (r.Width() - icone.width()) / 2, r.Top + (r.Height() - icone.height()) / 2, icone);
        };
    };
    l->AjouterColonne("ColVerifProfesseur", 96, titre("TvlConstProfesseurs", ""), nullptr,
                      texte(LireResponsableVerification, true, false, DT_LEFT), nullptr, "");
    l->AjouterColonne("ColVerifClasse", 96, titre("TvlConstClasses", ""), nullptr, texte(LireClasseVerification, false, false, DT_LEFT),
                      nullptr, "");
    l->AjouterColonne("ColVerifEleve", 96, titre("TvlConstElevesMaj", ""), nullptr, texte(LireEleveVerification, false, false, DT_LEFT),
                      nullptr, "");
    l->AjouterColonne("ColVerifMatiere", 96, titre("TvlConstMatieres", ""), nullptr, texte(LireMatiereVerification, false, true, DT_LEFT),
                      nullptr, "");
    // Second-row titles for ranks 4 to 13, in that order. Rank 14 has its own title and is added
    // after the loop, which is why the loop stops before kDernierDrapeau.
    const char* const secondes[] = {"A", "B", "C", "A", "B", "C", "Dem F", "Avis C", "Dem F", "Déci C"};
    for (int rang = kPremierDrapeau; rang < kDernierDrapeau; ++rang) {
        // i counts from the first flag column and selects the group. Rank 8 gives i = 4, so the
        // council title, "B" and merge group 2; rank 12 gives i = 8, so the guidance title, the
        // second "Dem F" and merge group 4.
        const int i = rang - kPremierDrapeau;
        const char* premier = i < 3 ? kTitresGroupes[0] : i < 6 ? kTitresGroupes[1] : "EcnVerificationBulletinOrientations";
        l->AjouterColonne(kColonnesVerification[rang], 68, titre(premier, secondes[i]), nullptr, drapeau(rang), nullptr, "");
        // groups on the first title row: subject, council, guidance T2, guidance T3
        l->Liste->FusionnerCellule(kColonnesVerification[rang], i < 3 ? 1 : i < 6 ? 2 : i < 8 ? 3 : 4, 0);
    }
    l->AjouterColonne("ColVerifCPE", 68, titre("EcnVerificationBulletinAppCPE", ""), nullptr, drapeau(14), nullptr, "");
    l->AjouterColonne("ColVerifNoteManquante", 96, titre("EcnVerificationBulletinNotes", ""), nullptr,
                      texte(LireNotesVerification, false, true, DT_CENTER), nullptr, "");
    // All columns start visible; AfficherResultatsVerification later shows or hides the four
    // guidance columns according to the period.
    for (int i = 0; i < kNombreColonnesVerification; ++i) l->AfficherColonneNommee(kColonnesVerification[i], true);
    // The sort column outlives the sheet, so a new list takes up the one last chosen.
    l->DefinirColonneTri(1, FiltresVerification.ColonneTri);
}

void TFicheVerificationBulletin::RemplirComboNiveau() {
    // While this is true the combo handlers return at once, a second guard besides the signal
    // blocker in RemplirListe.
    remplissage_ = true;
    // the levels some class uses
    std::set<uint32_t> utilises;
    ParcourirIndex(UniteClasses(), 0, [&] {
        if (ClasseCourante().Niveau) utilises.insert(ClasseCourante().Niveau);
        return false;
    });
    // The set holds record numbers, whereas the vector receives name positions, which is what the
    // filters store.
    Niveaux = PositionsRetenues(UniteNiveaux(), [&](uint32_t n) { return utilises.count(n) != 0; });
    RemplirListe(ComboNiveau, TraduireCle("EcnVerificationBulletinTousLesniveaux"), Niveaux,
                 [](uint32_t p) {
                     std::string nom;
                     LireNomNiveauALaPosition(p, nom);
                     return TraduireCle("EcnVerificationBulletinNiveau") + " " + nom;
                 },
                 FiltresVerification.Niveau);
    remplissage_ = false;
    // Classes come after levels, since RemplirListe may just have reset the level to 0, and
    // teachers come last because they depend on both filters.
    RemplirComboClasse();
    RemplirComboProf();
}

void TFicheVerificationBulletin::RemplirComboClasse() {
    remplissage_ = true;
    // The filter is a position but classes refer to their level by record number, so it is
    // converted first; 0 keeps the classes of all levels.
    const uint32_t niveau = RecordALaPositionEcnVerificationBulletin(UniteNiveaux(), FiltresVerification.Niveau);
    Classes = PositionsRetenues(UniteClasses(), [&](uint32_t k) {
        const Classe& c = ClasseCourante();
        (void)k;
        // Past classes and classes without a name are left out of the combo, whatever the level.
        return !c.Historique && c.Nom.Longueur > 0 && (niveau == 0 || c.Niveau == niveau);
    });
    RemplirListe(ComboClasse, TraduireCle("EcnVerificationBulletinToutesLesClasses"), Classes,
                 [](uint32_t p) {
                     std::string nom;
                     LireNomClasseALaPosition(p, nom);
                     return nom;
                 },
                 FiltresVerification.Classe);
    remplissage_ = false;
}

void TFicheVerificationBulletin::RemplirComboProf() {
    remplissage_ = true;
    const uint32_t classe = RecordALaPositionEcnVerificationBulletin(UniteClasses(), FiltresVerification.Classe);
    const uint32_t niveau = RecordALaPositionEcnVerificationBulletin(UniteNiveaux(), FiltresVerification.Niveau);
    // A set, because a teacher with several services must appear once.
    std::set<uint32_t> profs;
    ParcourirIndex(UniteServices(), 0, [&] {
        const Service& s = ServiceCourant();
        if (!s.Professeur) return false;
        bool garder = true;
        // A chosen class decides alone, since it is narrower than the level. With a level only,
        // the service's class is read to compare levels, and a service whose class cannot be read
        // is dropped. With neither, the teacher is kept.
        if (classe) garder = s.Classe == classe;
        else if (niveau) {
            Classe c{};
            garder = SurEnregistrement(UniteClasses(), s.Classe, [&] { c = ClasseCourante(); }) && c.Niveau == niveau;
        }
        if (garder) profs.insert(s.Professeur);
        return false;
    });
    Professeurs = PositionsRetenues(UniteProfesseurs(), [&](uint32_t p) { return profs.count(p) != 0; });
    RemplirListe(ComboProf, TraduireCle("EcnVerificationBulletinTousLesProfs"), Professeurs,
                 [](uint32_t p) { return FormaterNomPrenomProfesseur(RecordALaPositionEcnVerificationBulletin(UniteProfesseurs(), p), false, true); },
                 FiltresVerification.Professeur);
    remplissage_ = false;
}

void TFicheVerificationBulletin::ComboNiveauChange(int index) {
    if (remplissage_) return;
    // Item 0 and an index outside the vector both give 0, meaning all levels. With Niveaux holding
    // 2, 5 and 9, item 2 stores position 5.
    FiltresVerification.Niveau = index >= 1 && size_t(index) <= Niveaux.size() ? Niveaux[size_t(index - 1)] : 0;
    // The narrower filters are cleared before their combos are refilled, since a class or teacher
    // chosen under the old level may not belong to the new one.
    FiltresVerification.Classe = FiltresVerification.Professeur = 0;
    RemplirComboClasse();
    RemplirComboProf();
    LancerVerification(true);
}

void TFicheVerificationBulletin::ComboClasseChange(int index) {
    if (remplissage_) return;
    FiltresVerification.Classe = index >= 1 && size_t(index) <= Classes.size() ? Classes[size_t(index - 1)] : 0;
    // The teacher list depends on the class, so the old choice is dropped before it is rebuilt;
    // the level filter stays.
    FiltresVerification.Professeur = 0;
    RemplirComboProf();
    LancerVerification(true);
}

void TFicheVerificationBulletin::ComboProfChange(int index) {
    if (remplissage_) return;
    FiltresVerification.Professeur = index >= 1 && size_t(index) <= Professeurs.size() ? Professeurs[size_t(index - 1)] : 0;
    LancerVerification(true);
}

void TFicheVerificationBulletin::AfficherTitreVerification() {
    std::string texte = TraduireCle("EcnVerificationBulletinTitre") + " " + std::to_string(VerificationsNombre());
    // An interrupted check has counted only the rows found so far, so the title says so next to
    // the number.
    if (!VerificationTerminee) texte += "     " + TraduireCle("EcnVerificationBulletinTitreInterruption");
    PanelTitreInf->setText(win::ToQString(texte));
    QPalette p = PanelTitreInf->palette();
    p.setColor(QPalette::WindowText, VerificationTerminee ? Qt::black : Qt::red);
    PanelTitreInf->setPalette(p);
}

// Redisplays the current results without running the check again; used after a check and after a
// change of sort column. The period can hide guidance columns, so their visibility is set here
// too.
void TFicheVerificationBulletin::AfficherResultatsVerification() {
    TTableStockage* t = VerificationsBulletin();
    auto* l = ListeVerification;
    // the selected rows are kept by record across the new sort
    std::vector<uint32_t> records;
    // Must come before the new sort keys and before ViderSelection: LignesSelectionnees holds
    // positions in the old order, and a record number is what survives the sort.
    if (t)
        for (uint32_t position : LignesSelectionnees)
            if (StockageAllerALaPosition(t, kIndexVerificationTri, position)) records.push_back(StockageNumeroRecordCourant(t));
    l->AfficherColonneNommee("ColVerifOrientationDemandeT2", OrientationConcernePeriode(1));
    l->AfficherColonneNommee("ColVerifOrientationAvisT2", OrientationConcernePeriode(3));
    l->AfficherColonneNommee("ColVerifOrientationDemandeT3", OrientationConcernePeriode(2));
    l->AfficherColonneNommee("ColVerifOrientationDecisionT3", OrientationConcernePeriode(4));
    // From here on, a position in kIndexVerificationTri refers to the new order.
    CalculerClesTriVerification(RangColonneVerification(FiltresVerification.ColonneTri));
    l->ViderSelection();
    l->DefinirNombreLignes(int(VerificationsNombre()), 2, 0);
    LignesSelectionnees.clear();
    if (t) {
        for (uint32_t n : records) {
            // A record that no longer has a position gives 0 and is skipped, and a row the list
            // refuses to select is not remembered either.
            const uint32_t position = StockagePositionDuRecord(t, n, kIndexVerificationTri);
            if (position && l->SelectionnerLigne(int(position))) LignesSelectionnees.push_back(position);
        }
        std::sort(LignesSelectionnees.begin(), LignesSelectionnees.end());
        if (!LignesSelectionnees.empty()) l->MontrerSelection();
    }
    l->Invalidate();
}

int TFicheVerificationBulletin::ListeVerificationSurParseur(const std::string& texte) {
    TTableStockage* t = VerificationsBulletin();
    if (!t) return -1;
    // The search below walks the results table, and this guard gives back its current record,
    // which painting relies on.
    TPositionSauvee garde(t);
    const int rang = RangColonneVerification(FiltresVerification.ColonneTri);
    // Ranks 1, 2 and 3 search classes, pupils and subjects; other ranks, flag columns included,
    // search teachers. The member pointer below must be chosen on the same ranks, so that names
    // and rows are compared on the same field.
    const TUniteTable* unite = rang == 1 ? &UniteClasses() : rang == 2 ? &UniteEleves() : rang == 3 ? &UniteMatieres() : &UniteProfesseurs();
    const uint32_t LigneVerificationBulletin::*champ = rang == 1   ? &LigneVerificationBulletin::Classe
                                                       : rang == 2 ? &LigneVerificationBulletin::Eleve
                                                       : rang == 3 ? &LigneVerificationBulletin::Matiere
                                                                   : &LigneVerificationBulletin::Professeur;
    TTableStockage* noms = unite->Table();
    if (!noms) return -1;
    // the first name at or after the typed text, in name order
    std::string cible = texte;
    // Both the typed text and each name are put in upper case byte by byte, so the comparison
    // ignores case. The cast matters: toupper has undefined behaviour on a negative char, which an
    // accented letter can be.
    for (char& c : cible) c = char(std::toupper(static_cast<unsigned char>(c)));
    const uint32_t nombre = StockageNombreRecords(noms);
    const auto nomALaPosition = [&](uint32_t p) {
        std::string nom;
        if (rang == 1) LireNomClasseALaPosition(p, nom);
        else if (rang == 2) LireNomPrenomEleveALaPosition(p, nom);
        else if (rang == 3) {
            const uint32_t m = RecordALaPositionEcnVerificationBulletin(UniteMatieres(), p);
            if (const auto lu = LireEnregistrement<Matiere>(m)) nom = lu->Libelle.Texte();
        } else {
            nom = FormaterNomProfesseur(RecordALaPositionEcnVerificationBulletin(UniteProfesseurs(), p), false, 0);
        }
        for (char& c : nom) c = char(std::toupper(static_cast<unsigned char>(c)));
        return nom;
    };
    // Scans from the first name and stops at the first one not below the typed text. If none
    // qualifies, debut ends at nombre + 1 and the result is -1.
    uint32_t debut = 1;
    while (debut <= nombre && nomALaPosition(debut) < cible) ++debut;
    // then the following names until one has a row: the first row of each name, in one pass
    std::map<uint32_t, uint32_t> premieres;
    const uint32_t lignes = VerificationsNombre();
    // emplace ignores a key already present, so each name keeps its topmost row.
    for (uint32_t r = 1; r <= lignes; ++r)
        if (StockageAllerALaPosition(t, kIndexVerificationTri, r)) premieres.emplace(VerificationCourante().*champ, r);
    // Takes the nearest name at or after debut that has a row. With rows recorded for names 3 and
    // 8 and debut at 5, the answer is the first row of name 8. Rows without a name have key 0,
    // below any debut.
    const auto it = premieres.lower_bound(debut);
    if (debut <= nombre && it != premieres.end()) return int(it->second);
    return -1;
}

void TFicheVerificationBulletin::PanelTitreSupPreResize() {
    const int w = PanelTitreSup->Width();
    PanelPeriode->SetBounds(0, 2, 168, 22);
    // Each visible combo takes 168 pixels plus a gap of 4, so three of them leave x at 688. The
    // button is aligned right but never starts before x: at width 1000 it starts at 811, at width
    // 800 it stays at 688.
    int x = 172;
    for (QComboBox* c : {ComboNiveau, ComboClasse, ComboProf})
        if (!c->isHidden()) {
            c->setGeometry(x, 2, 168, 22);
            x += 172;
        }
    const int gauche = std::max(x, w - 185 - 4);
    BtnRelancerVerification->SetBounds(gauche, 2, 185, 22);
}

void TFicheVerificationBulletin::PanelFenetreVerificationPreResize() {
    // The width class runs from 1 to 6 and is clamped before it indexes the tables. Without a main
    // window layout, class 3 is used, index 2, giving identity columns of 103 pixels, or 82 when
    // guidance requests are shown.
    const int classe = std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 3, 1, 6) - 1;
    static constexpr int kIdentite[6] = {80, 80, 103, 158, 200, 220};
    static constexpr int kIdentiteOrientation[6] = {70, 70, 82, 138, 173, 180};
    static constexpr int kDrapeaux[6] = {40, 40, 40, 40, 50, 80};
    static constexpr int kNotes[6] = {60, 60, 81, 85, 90, 130};
    auto* l = ListeVerification;
    // The list is hidden while its column widths and bounds change, so the intermediate states are
    // not shown.
    l->hide();
    // Visible request columns take room from the four identity columns. This reads the visibility
    // set by AfficherResultatsVerification, so sizing has to follow it when the period changes.
    const bool demandes = l->EstColonneNommeeAffichee("ColVerifOrientationDemandeT2") ||
                          l->EstColonneNommeeAffichee("ColVerifOrientationDemandeT3");
    for (int i = 0; i < 4; ++i)
        l->EcrireLargeurColonneNommee(kColonnesVerification[i], (demandes ? kIdentiteOrientation : kIdentite)[classe]);
    for (int i = kPremierDrapeau; i <= kDernierDrapeau; ++i) l->EcrireLargeurColonneNommee(kColonnesVerification[i], kDrapeaux[classe]);
    l->EcrireLargeurColonneNommee("ColVerifNoteManquante", kNotes[classe]);
    l->SetBounds(0, 0, PanelFenetreVerification->Width(), PanelFenetreVerification->Height());
    l->show();
}

namespace {

bool SuiviSourisTitres::eventFilter(QObject* o, QEvent* e) {
    TFicheVerificationBulletin* f = FicheVerificationBulletin;
    // The type test comes before the cast, since only mouse events may be read as QMouseEvent.
    if (!f || (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease && e->type() != QEvent::MouseMove))
        return QObject::eventFilter(o, e);
    auto* m = static_cast<QMouseEvent*>(e);
    TVyxStringList* liste = f->ListeVerification->Liste;
    TInfosDessin infos;
    liste->CalculerInfosDessin(infos);
    const QPoint pos = m->position().toPoint();
    const TListCoord c = liste->CalculerCelluleDuPoint(pos.x(), pos.y(), infos);
    const std::string nom = c.X >= 0 ? liste->LireNomColonneAffichee(c.X + 1) : std::string();
    const int rang = RangColonneVerification(nom);
    // True on the top title row of ranks 4 to 9, the subject and council groups. Outside the
    // columns the name is empty, which also rules the point out.
    const bool surGroupe = c.Y == 0 && !nom.empty() && rang >= 4 && rang <= 9;
    if (e->type() == QEvent::MouseMove) {
        liste->Client()->setCursor(surGroupe ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return false;
    }
    // Releasing any button hides the hint, wherever the pointer has moved, so it cannot stay open.
    if (e->type() == QEvent::MouseButtonRelease) {
        f->PanneauBulle->hide();
        return false;
    }
    if (m->button() != Qt::RightButton || !surGroupe) return false;
    // Ranks 4 to 6 explain the teachers' comments and 7 to 9 the council's, matching the merge
    // groups 1 and 2 of the title.
    const std::string texte = TraduireCle(rang <= 6 ? "EcnVerificationBulletinAppreciationDesProfesseurs"
                                                    : "EcnVerificationBulletinAppreciationDuConseilDeClasse");
    f->PanneauBulle->setText(win::ToQString(texte));
    const int largeur = f->PanneauBulle->fontMetrics().horizontalAdvance(f->PanneauBulle->text()) + 33;
    // The point is relative to the client widget but the hint is placed in the list around it, so
    // it is converted first.
    const QPoint ici = liste->Client()->mapTo(f->ListeVerification, pos);
    f->PanneauBulle->setGeometry(ici.x(), ici.y(), largeur, 16);
    f->PanneauBulle->show();
    f->PanneauBulle->raise();
    // Consumes the press, so the list does not also treat it as a click on the title.
    return true;
}

// The wait window's gauge and interrupt button follow the walk.
void SuivreAvecFenetre() {
    SuiviVerification.Demarrer = [](uint32_t total) {
        TPatienterImp* w = PatienterImp;
        // The window may be absent, in which case the check goes on without a gauge.
        if (!w) return;
        w->Jauge->SetDepart(0);
        w->Jauge->SetArrive(total);
        w->Jauge->SetProgress(0);
        w->Jauge->SetCouleurGauche(clBlue);
        w->LabelGeneration->SetCaption(" " + TraduireCle("TvlVerificationBulletinEnCours"));
        w->Interrompre->SetEnabled(true);
        w->Repaint();
    };
    SuiviVerification.Avancer = [](uint32_t position) {
        if (TPatienterImp* w = PatienterImp) {
            w->Jauge->SetProgress(position);
            w->Repaint();
        }
        // Lets the click on the interrupt button arrive during the walk. Other events run as well,
        // so the sheet may be removed or a filter changed before the check ends.
        QApplication::processEvents();
    };
    SuiviVerification.Interrompu = [] { return PatienterImp && PatienterImp->Interrompu; };
}

} // namespace

bool VerificationBulletinAffichee() { return ecranVerification.FicheAffichee(); }

// Runs the check and redisplays the sheet; does nothing while the sheet is not shown. With
// depuisLeDebut false, the check starts at the resume points left by the previous run.
void LancerVerification(bool depuisLeDebut) {
    TFicheVerificationBulletin* f = FicheVerificationBulletin;
    if (!ecranVerification.Affichee() || !f) return;
    if (depuisLeDebut) RepriseClasseVerification = RepriseServiceVerification = 1;
    f->PanelFenetreVerification->Hide();
    f->ListeVerification->ViderSelection();
    // The old positions refer to results about to be replaced. A selection therefore survives a
    // new sort but not a new check.
    f->LignesSelectionnees.clear();
    SuivreAvecFenetre();
    // A copy, so that a change to the global filters while events run cannot alter the check under
    // way.
    const FiltresVerificationBulletin filtres = FiltresVerification;
    ExecuterAvecFenetrePatienter(
        TraduireCle("TvlVerificationBulletinEnCours"), [&] { VerifierBulletins(filtres.Niveau, filtres.Classe, filtres.Professeur); },
        true, true);
    // Drops the wait window callbacks, so a later walk does not drive a window that is no longer
    // there.
    SuiviVerification = {};
    // the sheet may have been left while the events ran
    f = FicheVerificationBulletin;
    if (!ecranVerification.Affichee() || !f) return;
    // The resume button makes sense only after an interruption; a finished check hides it.
    f->BtnRelancerVerification->SetVisible(!VerificationTerminee);
    f->PanelFenetreVerification->Show();
    f->AfficherTitreVerification();
    f->AfficherResultatsVerification();
    // Comes last, because the column widths depend on which guidance columns the lines above have
    // just shown or hidden.
    RedimensionnerVerificationBulletin();
}

void RedimensionnerVerificationBulletin() { ecranVerification.Redimensionner(); }
void AfficherVerificationBulletin(QWidget* hote) { ecranVerification.Afficher(hote); }
void RetirerVerificationBulletin() { ecranVerification.Retirer(); }

// Registers the missing-item icon and gives the report-cards tab the functions that show, remove,
// refresh and resize this page. A refresh restarts the check from the beginning.
void InitialiserEcranVerificationBulletin() {
    RegisterResource("IMAGEHENSB", TResourceType::Bitmap, DessinerIconeManquant);
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t) { AfficherVerificationBulletin(hote); };
    v.Desactiver = RetirerVerificationBulletin;
    v.Actualiser = [](int32_t) { LancerVerification(true); };
    v.Redimensionner = RedimensionnerVerificationBulletin;
    InscrireEcranBulletins(kPageBulletinsVerification, std::move(v));
}

void FinaliserEcranVerificationBulletin() {
    // The screen is closed first, then the filters and sort column return to their defaults, so
    // the next use starts with no filter.
    ecranVerification.Finaliser();
    FiltresVerification = {};
}

} // namespace tvl
