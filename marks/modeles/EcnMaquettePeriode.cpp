/*
 * Reads classes, periods and their links into a plain snapshot, shows it as a grid and writes
 * template choices back to the link records. The form keeps the snapshot in Donnees: grid row r is
 * Lignes[r] and grid column c is Colonnes[c - 1], column 0 holding the class names. An edit never
 * touches the snapshot; it changes the link records, then a refresh rebuilds the snapshot and
 * refills the cells. A docking object at the end lends the form's panel to a host widget, and the
 * refresh and resize functions beside it act only while the screen is open.
 */
#include "marks/modeles/EcnMaquettePeriode.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <string>

#include "controls/EcranAncre.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "foundation/LongSet.h"
#include "marks/modeles/EcnModelesBulletins.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/Referentiels.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace tvl {

// The docking object receives the address of this pointer, and the free functions test it before
// each use.
TFicheAffichageMaquettePeriode* FicheAffichageMaquettePeriode = nullptr;

namespace {

// Open flag, shared by address with the docking object; while it is false, the free refresh and
// resize functions do nothing.
bool ouverteMaquettes = false;
// Index used to list the templates by position, in both the pop-up list and the dialog, so the two
// show them in the same order.
constexpr uint32_t kIndexNomBulletins = 2;
constexpr QRgb kGrisCloture = 0xE0E0E0;

QString TrM(const char* cle) { return win::ToQString(TraduireCle(cle)); }

bool Contient(const std::vector<uint32_t>& v, uint32_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// The string starts empty, so a lookup that writes nothing gives an empty name, and
// ConstruireMaquettesPeriodes skips links to a period without a name.
std::string NomPeriodeEcnMaquettePeriode(uint32_t p) {
    std::string n;
    RecupererNomPeriode(p, n);
    return n;
}

} // namespace

// Works in three passes: the classes kept, then the links sorted into those classes, then a column
// for each period that a kept link uses. Without the class table or the link table the result is
// empty, and the form then shows LabelVide instead of the grid.
DonneesMaquettesPeriodes ConstruireMaquettesPeriodes() {
    DonneesMaquettesPeriodes d;
    if (!UniteClasses().Table() || !UniteRelationsPeriodeClasse().Table()) return d;
    // every class in record order: the walk reaches each record whatever the gaps
    struct Etat {
        // The walk callbacks capture nothing, so their results travel through a pointer to a small
        // local structure like this one.
        std::vector<LigneMaquettes>* Lignes;
    } etat{&d.Lignes};
    {
        // The walk moves the table's current record, so the guard has its own block and ends as
        // soon as the walk does.
        TPositionSauvee garde(UniteClasses().Table());
        ClassesParcourir(
            [](void* p) {
                const Classe& c = ClasseCourante();
                if (c.Historique || c.Nom.Texte().empty()) return false;
                LigneMaquettes l;
                l.Classe = NumeroCourant(UniteClasses());
                l.Nom = c.Nom.Texte();
                static_cast<Etat*>(p)->Lignes->push_back(std::move(l));
                return false;
            },
            &etat);
    }
    // Maps a class record number to its position in Lignes. These positions hold only until Lignes
    // is sorted by name, so the sort has to stay after the loop over the links.
    std::map<uint32_t, size_t> parClasse;
    for (size_t i = 0; i < d.Lignes.size(); ++i) parClasse[d.Lignes[i].Classe] = i;
    // Each class's notation genre is read once here, rather than again for each of its links.
    std::map<uint32_t, uint8_t> genres;
    for (const LigneMaquettes& l : d.Lignes)
        if (const auto c = LireEnregistrement<Classe>(l.Classe)) genres[l.Classe] = c->GenreNotation;
    struct Liens {
        std::vector<std::pair<uint32_t, RelationPeriodeClasse>> Tous;
    } liens;
    {
        // Links are copied out first and examined after the walk, so the period lookups below do
        // not run in the middle of it.
        TPositionSauvee garde(UniteRelationsPeriodeClasse().Table());
        RelationsPeriodeClasseParcourir(
            [](void* p) {
                static_cast<Liens*>(p)->Tous.emplace_back(0, RelationPeriodeClasseCourante());
                return false;
            },
            &liens);
    }
    std::vector<uint32_t> utilisees;
    for (const auto& [_, r] : liens.Tous) {
        const auto it = parClasse.find(r.Classe);
        if (it == parClasse.end() || r.Periode == 0) continue;
        if (NomPeriodeEcnMaquettePeriode(r.Periode).empty()) continue;
        // Genre 0 suits any class; another genre must equal the class's own. With a period of
        // genre 2, a class of genre 2 keeps the link and a class of genre 1 drops it, from the
        // cells and from the columns.
        const uint8_t genre = GenreDuMot(GenrePeriode(r.Periode));
        if (genre != 0 && genre != genres[r.Classe]) continue;
        LigneMaquettes& l = d.Lignes[it->second];
        // A link counts as open only when neither marks nor appraisals are closed.
        // PeriodesOuvertes is therefore a subset of PeriodesLiees: the first decides what can be
        // edited, the second which cells show a template name.
        if (!r.ClotureNote && !r.ClotureAppr) l.PeriodesOuvertes.push_back(r.Periode);
        l.PeriodesLiees.push_back(r.Periode);
        if (!Contient(utilisees, r.Periode)) utilisees.push_back(r.Periode);
    }
    // the columns: the fixed periods by their number, then the others in name order
    struct Ordre {
        std::vector<uint32_t> Periodes;
    } ordre;
    {
        TPositionSauvee garde(UnitePeriodes().Table());
        PeriodesParcourirParNom(
            [](void* p) -> uint32_t {
                static_cast<Ordre*>(p)->Periodes.push_back(NumeroCourant(UnitePeriodes()));
                return 0;
            },
            &ordre);
    }
    // Numbers below 7 serve as their own rank, and the rest take 7, 8 and so on as the
    // name-ordered walk meets them. If that walk gives 12, 3, 9, the ranks are 7, 3, 8 and the
    // columns come out as 3, 12, 9.
    uint32_t compteur = 7;
    for (uint32_t p : ordre.Periodes) {
        if (!Contient(utilisees, p)) continue;
        ColonneMaquettes c;
        c.Periode = p;
        c.Nom = NomPeriodeEcnMaquettePeriode(p);
        c.Ordre = p < 7 ? p : compteur++;
        d.Colonnes.push_back(c);
    }
    std::stable_sort(d.Colonnes.begin(), d.Colonnes.end(), [](const ColonneMaquettes& a, const ColonneMaquettes& b) { return a.Ordre < b.Ordre; });
    // Stable sort, so classes whose names compare equal keep their record order.
    std::stable_sort(d.Lignes.begin(), d.Lignes.end(),
                     [](const LigneMaquettes& a, const LigneMaquettes& b) { return win::CompareIgnoreCase1252(a.Nom, b.Nom) < 0; });
    return d;
}

// ---------------------------------------------------------------- the grid

TFicheAffichageMaquettePeriode::TFicheAffichageMaquettePeriode() {
    setObjectName("FicheAffichageMaquettePeriode");
    PanelMaquette = vcl::Child<QWidget>(this, "PanelMaquette");
    LabelTitre = vcl::Child<QLabel>(PanelMaquette, "LabelTitre").Text("   " + TrM("EcnMaquettePeriodeTitre"));
    LabelTitre->setAutoFillBackground(true);
    {
        QPalette p = LabelTitre->palette();
        const uint32_t c = CouleurOngletCourant();
        // The colour holds red in its low byte, then green, then blue: 0xC08040 gives red 64,
        // green 128, blue 192. A value of 0 leaves the palette's own colour.
        if (c) p.setColor(QPalette::Window, QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF)));
        LabelTitre->setPalette(p);
        QFont gras = LabelTitre->font();
        gras.setBold(true);
        LabelTitre->setFont(gras);
    }
    LabelVide = vcl::Child<QLabel>(PanelMaquette, "LabelVide").Caption(TraduireCle("EcnMaquettePeriodePasDeClasse"));
    LabelVide->setAlignment(Qt::AlignCenter);
    ListeMaquette = vcl::Child<QTableWidget>(PanelMaquette, "ListeMaquette");
    ListeMaquette->verticalHeader()->hide();
    ListeMaquette->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListeMaquette->verticalHeader()->setDefaultSectionSize(19);
    PanelBoutons = vcl::Child<QWidget>(PanelMaquette, "PanelBoutons");
    // Read once, when the form is built. It sets the selection mode here, enables the buttons
    // later, and is tested again by both editing methods.
    Modifiable = AdministrationEcrans.AccesModification() && !ModeEnseignant();
    ListeMaquette->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListeMaquette->setSelectionMode(Modifiable ? QAbstractItemView::ExtendedSelection : QAbstractItemView::NoSelection);
    // a double click or Enter on a cell opens its list
    QObject::connect(ListeMaquette, &QTableWidget::cellActivated, this, [this](int r, int c) { ChoisirCellule(r, c); });
    // The buttons stand outside the table and do not scroll with it, so each horizontal move must
    // place them again.
    QObject::connect(ListeMaquette->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { PlacerBoutons(); });
}

// Turns selected rows into class record numbers through Donnees. The size test matters because a
// refresh that finds nothing to show hides the table without clearing it, leaving more rows in it
// than Lignes has.
std::vector<uint32_t> TFicheAffichageMaquettePeriode::ClassesSelectionnees() const {
    std::vector<uint32_t> classes;
    for (const QModelIndex& i : ListeMaquette->selectionModel()->selectedRows())
        if (size_t(i.row()) < Donnees.Lignes.size()) classes.push_back(Donnees.Lignes[size_t(i.row())].Classe);
    std::sort(classes.begin(), classes.end());
    return classes;
}

// Rebuilds the snapshot and refills every cell. The column titles and buttons are remade only when
// redeclarer asks for it or when the number of columns has changed.
void TFicheAffichageMaquettePeriode::ActualiserMaquettesParPeriode(bool redeclarer) {
    // Must come before Donnees is replaced, since the selected row numbers have a meaning only
    // against the old snapshot.
    const std::vector<uint32_t> choisies = ClassesSelectionnees();
    Donnees = ConstruireMaquettesPeriodes();
    const bool vide = Donnees.Lignes.empty() || Donnees.Colonnes.empty();
    LabelVide->setVisible(vide);
    ListeMaquette->setVisible(!vide);
    PanelBoutons->setVisible(!vide);
    if (vide) return;
    const int nc = int(Donnees.Colonnes.size()) + 1;
    if (redeclarer || ListeMaquette->columnCount() != nc) {
        ListeMaquette->setColumnCount(nc);
        QStringList titres{TrM("EcnAffMaquetteClasses")};
        for (const ColonneMaquettes& c : Donnees.Colonnes) titres << win::ToQString(c.Nom);
        ListeMaquette->setHorizontalHeaderLabels(titres);
        for (QPushButton* b : Boutons) delete b;
        Boutons.clear();
        for (int i = 0; i < nc; ++i) {
            auto* b = new QPushButton("+/-", PanelBoutons);
            // Button 0 stands under the class names and carries period 0, which
            // AppliquerAffectationMaquette takes as all periods. Button i carries the period of
            // Colonnes[i - 1].
            const uint32_t periode = i == 0 ? 0 : Donnees.Colonnes[size_t(i - 1)].Periode;
            b->setObjectName(i == 0 ? QString("BoutonClasse") : "Bouton" + QString::number(periode));
            b->setProperty("Tag", periode);
            b->setToolTip(i == 0 ? TrM("EcnMaquettePeriodeAffecterMaquetteAToutesLesClasses")
                                 : TrM("EcnMaquettePeriodeAffecterMaquettesSurPeriode") + " " + win::ToQString(Donnees.Colonnes[size_t(i - 1)].Nom));
            b->setEnabled(Modifiable);
            QObject::connect(b, &QPushButton::clicked, this, [this, periode] { BoutonAffectationClick(periode); });
            Boutons.push_back(b);
        }
    }
    ListeMaquette->setRowCount(int(Donnees.Lignes.size()));
    for (int r = 0; r < int(Donnees.Lignes.size()); ++r) {
        const LigneMaquettes& l = Donnees.Lignes[size_t(r)];
        auto* nom = new QTableWidgetItem(win::ToQString(l.Nom));
        nom->setBackground(palette().color(QPalette::Button));
        // The table takes ownership of the item and deletes the one it replaces, so refilling
        // needs no clearing first.
        ListeMaquette->setItem(r, 0, nom);
        for (int c = 1; c < nc; ++c) {
            const uint32_t p = Donnees.Colonnes[size_t(c - 1)].Periode;
            auto* item = new QTableWidgetItem;
            // A closed link still shows its template name; only a period with no link to the class
            // leaves the cell blank.
            if (Contient(l.PeriodesLiees, p)) item->setText(win::ToQString(BulletinNom(RecupererBulletinPeriodeDeClasse(l.Classe, p))));
            if (!l.PeriodesOuvertes.empty()) {
                // False both for a closed link and for a period the class has no link to, so the
                // two get the same grey.
                const bool ouverte = Contient(l.PeriodesOuvertes, p);
                item->setBackground(ouverte ? QColor(Qt::white) : QColor(kGrisCloture));
                item->setForeground(Qt::black);
                item->setData(Qt::UserRole, ouverte);
                // a closed link stays grey, selected row or not
                if (!ouverte) item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
            }
            ListeMaquette->setItem(r, c, item);
        }
    }
    for (int r = 0; r < int(Donnees.Lignes.size()); ++r)
        if (Contient(choisies, Donnees.Lignes[size_t(r)].Classe)) ListeMaquette->selectRow(r);
    if (redeclarer) DisposerMaquettesParPeriode();
}

// Lays out the panel from its current size, so the panel's geometry must be set before the call.
// Downwards it stacks a 20-pixel title, the grid from 25 and the button strip: with a height of
// 600 the grid runs from 25 to 525 and the strip from 530 to 580.
void TFicheAffichageMaquettePeriode::DisposerMaquettesParPeriode() {
    const int l = PanelMaquette->width(), h = PanelMaquette->height();
    LabelTitre->setGeometry(0, 0, l, 20);
    LabelVide->setGeometry(0, 20, l, std::max(0, h - 20));
    // The width class is held between 1 and 10, or is 3 without a main window layout. Class 3
    // gives columns of 120, rows of 20 and an 8-point font; the 9-point font starts at class 4.
    const int classe = DispositionFenetrePrincipale ? std::clamp(DispositionFenetrePrincipale->ClasseLargeur, 1, 10) : 3;
    const int largeur = 90 + 10 * classe, hauteur = 17 + classe;
    QFont f = ListeMaquette->font();
    f.setPointSize(classe >= 4 ? 9 : 8);
    ListeMaquette->setFont(f);
    for (int c = 0; c < ListeMaquette->columnCount(); ++c) ListeMaquette->setColumnWidth(c, largeur);
    ListeMaquette->verticalHeader()->setDefaultSectionSize(hauteur);
    // Width at which all columns fit without scrolling. Five columns of 120 and a 17-pixel scroll
    // bar need 621: a panel of 1000 centres the grid at x = 189, while a panel of 600 limits it to
    // 580 at x = 10 and it scrolls.
    const int naturelle = largeur * ListeMaquette->columnCount() + 4 + ListeMaquette->verticalScrollBar()->sizeHint().width();
    int x, w;
    if (naturelle > l - 20) {
        x = 10;
        w = std::max(0, l - 20);
    } else {
        w = naturelle;
        x = (l - w) / 2;
    }
    const int hg = std::max(0, h - 100);
    ListeMaquette->setGeometry(x, 25, w, hg);
    PanelBoutons->setGeometry(x, 25 + hg + 5, w, 50);
    PlacerBoutons();
}

// Centres each button under its column. Header positions can serve as panel positions because the
// strip has the same x and width as the table, leaving only the frame to add. With 120-pixel
// columns and a 1-pixel frame, button 0 has its centre at 61 and its left edge at 49; scrolled by
// 120 it falls to -71 and is hidden.
void TFicheAffichageMaquettePeriode::PlacerBoutons() {
    auto* entete = ListeMaquette->horizontalHeader();
    for (int i = 0; i < int(Boutons.size()); ++i) {
        const int centre = entete->sectionViewportPosition(i) + entete->sectionSize(i) / 2 + ListeMaquette->frameWidth();
        QPushButton* b = Boutons[size_t(i)];
        b->setGeometry(centre - 12, 5, 25, 25);
        // only a button wholly inside the panel shows
        const bool dedans = b->x() > 0 && b->x() + b->width() < PanelBoutons->width();
        b->setVisible(dedans);
    }
}

// Column 0 holds names and is refused. RefuserModificationModeles comes last in the test, so it is
// called only for a cell that exists in a form that can be edited.
void TFicheAffichageMaquettePeriode::ChoisirCellule(int ligne, int colonne) {
    if (!Modifiable || colonne < 1 || ligne < 0 || size_t(ligne) >= Donnees.Lignes.size() || size_t(colonne - 1) >= Donnees.Colonnes.size() ||
        RefuserModificationModeles())
        return;
    // Both references point into Donnees, which the refresh at the end replaces, so they must not
    // be used after it.
    const LigneMaquettes& l = Donnees.Lignes[size_t(ligne)];
    const ColonneMaquettes& c = Donnees.Colonnes[size_t(colonne - 1)];
    if (!Contient(l.PeriodesOuvertes, c.Periode)) return;
    QMenu liste(this);
    liste.setObjectName("FicheSelectionMaquette");
    liste.setTitle(win::ToQString(c.Nom));
    const uint32_t n = BulletinsNombre();
    // Positions in the index start at 1, and the action keeps the template's record number, not
    // its position.
    for (uint32_t i = 1; i <= n; ++i) {
        const uint32_t modele = StockageRecordALaPosition(UniteBulletins().Table(), i, kIndexNomBulletins);
        QAction* a = liste.addAction(win::ToQString(BulletinNom(modele)));
        a->setData(modele);
    }
    const QRect r = ListeMaquette->visualRect(ListeMaquette->model()->index(ligne, colonne));
    // Blocks until the list closes, and gives null when it is dismissed without a choice.
    QAction* choisie = liste.exec(ListeMaquette->viewport()->mapToGlobal(r.bottomLeft()));
    if (choisie) {
        const uint32_t modele = choisie->data().toUInt();
        TPositionSauvee garde(UniteRelationsPeriodeClasse().Table());
        // The link is looked up and its closure tested again, because the snapshot dates from
        // before the list was opened. The lookup also has to come first: the change that follows
        // names only the template and so relies on the current link.
        if (RelationsPeriodeClasseTrouver(l.Classe, c.Periode) && !TesterCloturePeriodeClasse(c.Periode, l.Classe))
            ModifierBulletinRelationPeriodeClasse(modele);
    }
    ActualiserMaquettesParPeriode(false);
}

void TFicheAffichageMaquettePeriode::BoutonAffectationClick(uint32_t periode) {
    if (!Modifiable || RefuserModificationModeles()) return;
    // The selected classes are passed even when there are none; the dialog then offers only the
    // choice of all classes.
    if (AffecterMaquetteClasses(ClassesSelectionnees(), periode, this)) ActualiserMaquettesParPeriode(false);
}

// ---------------------------------------------------------------- the dialog

TFicheAffectationMaquette::TFicheAffectationMaquette(bool avecSelection, uint32_t periode, QWidget* parent) : QDialog(parent) {
    setObjectName("FicheAffectationMaquette");
    setWindowTitle(QString::fromUtf8("Affectation des maquettes par période"));
    auto* l = new QVBoxLayout(this);
    LabelTitre = vcl::Child<QLabel>(this, "LabelTitre")
            .Text(periode == 0 ? TrM("EcnAffectationMaquetteToutesLesPeriodes") : win::ToQString(NomPeriodeEcnMaquettePeriode(periode)));
    l->addWidget(LabelTitre);
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(new QLabel(QString::fromUtf8("Affecter la maquette :"), this));
    CBModeleBulletin = vcl::Child<QComboBox>(this, "CBModeleBulletin");
    const uint32_t n = BulletinsNombre();
    for (uint32_t i = 1; i <= n; ++i) {
        const uint32_t modele = StockageRecordALaPosition(UniteBulletins().Table(), i, kIndexNomBulletins);
        CBModeleBulletin->addItem(win::ToQString(BulletinNom(modele)), modele);
    }
    // With no template in the table nothing is selected, ModeleChoisi returns 0, and validating
    // changes no link.
    CBModeleBulletin->setCurrentIndex(n ? 0 : -1);
    ligne->addWidget(CBModeleBulletin, 1);
    l->addLayout(ligne);
    RBSelectionToutesClasse = vcl::Child<QRadioButton>(this, "RBSelectionToutesClasse")
            .Text(QString::fromUtf8("à toutes les classes"));
    RBSelectionsClasses = vcl::Child<QRadioButton>(this, "RBSelectionsClasses")
            .Text(QString::fromUtf8("aux classes sélectionnées"));
    l->addWidget(RBSelectionToutesClasse);
    l->addWidget(RBSelectionsClasses);
    if (avecSelection) {
        RBSelectionsClasses->setChecked(true);
    } else {
        // Without selected classes this choice is disabled, so an empty class list can only be
        // validated together with the choice of all classes.
        RBSelectionsClasses->setEnabled(false);
        RBSelectionToutesClasse->setChecked(true);
    }
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    BtnValider = vcl::Child<QPushButton>(this, "BtnValider").Text("Valider");
    BtnAnnuler = vcl::Child<QPushButton>(this, "BtnAnnuler").Text("Annuler");
    boutons->addWidget(BtnValider);
    boutons->addWidget(BtnAnnuler);
    l->addLayout(boutons);
    QObject::connect(BtnValider, &QPushButton::clicked, this, &QDialog::accept);
    QObject::connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
}

uint32_t TFicheAffectationMaquette::ModeleChoisi() const {
    return CBModeleBulletin->currentIndex() >= 0 ? CBModeleBulletin->currentData().toUInt() : 0;
}

// Collects the record numbers of the matching links in one walk, then hands the whole set over for
// the change, so no link is modified while the links are being walked. Template 0 or a missing
// link table ends the call with 0.
uint32_t AppliquerAffectationMaquette(const std::vector<uint32_t>& classes, bool toutes, uint32_t periode, uint32_t modele) {
    if (modele == 0 || !UniteRelationsPeriodeClasse().Table()) return 0;
    TPositionSauvee gc(UniteClasses().Table()), gb(UniteBulletins().Table()), gl(UniteRelationsPeriodeClasse().Table());
    std::vector<uint32_t> cibles = classes;
    if (toutes) {
        // The list passed in is dropped and replaced by every class record the walk reaches,
        // without the grid's filters on history and empty names.
        cibles.clear();
        ClassesParcourir(
            [](void* p) {
                static_cast<std::vector<uint32_t>*>(p)->push_back(NumeroCourant(UniteClasses()));
                return false;
            },
            &cibles);
    }
    struct Etat {
        const std::vector<uint32_t>* Classes;
        uint32_t Periode;
        LongSet Liens;
    } e{&cibles, periode, {}};
    // The set must be initialised before the first addition and released after its count has been
    // read.
    LongSetInitialiser(e.Liens);
    RelationsPeriodeClasseParcourir(
        [](void* p) {
            auto* e = static_cast<Etat*>(p);
            const RelationPeriodeClasse& r = RelationPeriodeClasseCourante();
            // the link without a period carries no report card
            if (r.Periode == 0 || !Contient(*e->Classes, r.Classe)) return false;
            // With classes 4 and 9 and period 2, the link of class 4 to period 2 is taken and its
            // link to period 3 is not; with period 0 both are.
            if (e->Periode == 0 || r.Periode == e->Periode) LongSetAjouter(StockageNumeroRecordCourant(UniteRelationsPeriodeClasse().Table()), e->Liens);
            return false;
        },
        &e);
    ModifierBulletinRelationsPeriodeClasseDuTableau(e.Liens, modele);
    const uint32_t changes = e.Liens.Nombre;
    LongSetLiberer(e.Liens);
    return changes;
}

// True means the dialog was validated, even if no link matched, so the caller refreshes in that
// case too.
bool AffecterMaquetteClasses(const std::vector<uint32_t>& classes, uint32_t periode, QWidget* parent) {
    TFicheAffectationMaquette f(!classes.empty(), periode, parent);
    if (f.exec() != QDialog::Accepted) return false;
    AppliquerAffectationMaquette(classes, f.RBSelectionToutesClasse->isChecked(), periode, f.ModeleChoisi());
    return true;
}

// ---------------------------------------------------------------- docking

namespace {

// The grid fills the host, no resource view beside it, and follows the host's size.
TEcranAncre<TFicheAffichageMaquettePeriode> ecranMaquettesParPeriode = [] {
    using F = TFicheAffichageMaquettePeriode;
    TEcranAncre<F> e(&FicheAffichageMaquettePeriode, &ouverteMaquettes);
    e.SuivreTailleHote = true;
    e.SurCreer = [](F& f, QWidget* hote, int32_t) {
        f.PanelMaquette->hide();
        // Only the inner panel moves into the host; the form object stays outside and keeps the
        // data and the connections.
        f.PanelMaquette->setParent(hote);
        f.PanelMaquette->setGeometry(0, 0, hote->width(), hote->height());
        DeselectionnerVueRessource();
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        // Rebuilds everything on each showing, since classes, periods or links may have changed
        // while the screen was away.
        f.ActualiserMaquettesParPeriode(true);
        f.PanelMaquette->show();
        f.DisposerMaquettesParPeriode();
    };
    e.SurRetirer = [](F& f) {
        f.PanelMaquette->hide();
        // The panel goes back under its form, so it no longer belongs to the host and is not
        // destroyed with it. Changing the parent hides a widget in Qt, hence the show that
        // follows.
        f.PanelMaquette->setParent(&f);
        f.PanelMaquette->show();
    };
    e.SurRedimensionner = [](F&, QWidget*) { RedimensionnerMaquettesParPeriode(); };
    return e;
}();

} // namespace

void AfficherMaquettesParPeriode(QWidget* hote) { ecranMaquettesParPeriode.Afficher(hote); }
void RetirerMaquettesParPeriode() { ecranMaquettesParPeriode.Retirer(); }

void ActualiserMaquettesParPeriode(bool redeclarer) {
    if (ouverteMaquettes && FicheAffichageMaquettePeriode) FicheAffichageMaquettePeriode->ActualiserMaquettesParPeriode(redeclarer);
}

void RedimensionnerMaquettesParPeriode() {
    TFicheAffichageMaquettePeriode* f = FicheAffichageMaquettePeriode;
    if (!ouverteMaquettes || !f) return;
    // While docked, the panel's parent is the host, so its size is read from there. The panel is
    // resized first because the layout starts from its width and height.
    if (QWidget* hote = f->PanelMaquette->parentWidget()) f->PanelMaquette->setGeometry(0, 0, hote->width(), hote->height());
    f->DisposerMaquettesParPeriode();
}

void FinaliserMaquettesParPeriode() {
    ecranMaquettesParPeriode.Finaliser();
}

} // namespace tvl
