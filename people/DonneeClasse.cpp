/*
 * Runs the class data screen: a row of buttons picks one numbered view, which is then shown in a
 * common zone below. Afficher withdraws the view being left, records the new number in the shared
 * globals, opens the new view, then lays it out and fills it. Views 1 and 3 are built in, view 7
 * has a built-in version that a registered one replaces, and the rest come from the registration
 * table. The closing grid writes edits straight to the period-class links and reads them back. The
 * open, close, refresh and layout functions at the end act on a single screen instance.
 */
#include "people/DonneeClasse.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/NotesPourEcrans.h"
#include "controls/TableVues.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "people/AffichageEleve.h"
#include "people/AffichageEquipe.h"
#include "people/FicheServices.h"
#include "people/ListesRessources.h"
#include "people/TextesEcrans.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace tvl {

int AffichageDonneeClasse = 0;
int DernierAffichageDonneeClasse = 1;
DimensionsOngletsClasse OngletsDonneesClasse;

namespace {

constexpr int kAffichageListe = 1, kAffichageCloture = 3, kAffichageCahier = 5, kAffichageServices = 7;
// Indexed directly by view number, so entry 0 is a filler. A null key means the view has no
// button, and the constructor then leaves its Boutons entry null.
constexpr const char* kClesBoutons[kNombreAffichagesClasse + 1] = {
    nullptr,
    "PplDonneeClasseListe",
    "PplDonneeClasseInfosEleves",
    "PplDonneeClasseCloture",
    "PplDonneeClasseTrombinoscope",
    "PplDonneeClasseCahierTexte",
    "PplDonneeClasseEmploiDuTemps",
    "PplDonneeClasseServices",
    "PplDonneeClasseJeuxCoefficients",
    "PplDonneeClasseTrombinoscopeProfs",
    nullptr, // l'affichage 10 n'a pas de bouton
};
// Parallel to kClesBoutons: the same index must describe the same view in both tables.
constexpr const char* kNomsBoutons[kNombreAffichagesClasse + 1] = {
    nullptr, "BtnAfficherListeClasses", "BtnAfficherInfosEleves", "BtnAfficherCloturePeriode", "BtnAfficherTrombinoscope",
    "BtnAfficherCahierTexte", "BtnAfficherEmploiDuTps", "BtnAfficherServiceClasse", "BtnAfficherJeuxCoeff",
    "BtnAfficherTrombinoscopeProf", nullptr,
};
// Column order of the closing grid. The last enumerator is the column count, so a new column goes
// before it, with its heading added at the same position in the constructor.
enum ColonnesCloture { kColClasse, kColPeriode, kColNotes, kColAppreciations, kColDateVS, kNombreColonnesCloture };

TTableVues<kNombreAffichagesClasse + 1> affichages;
// A QPointer, because the screen is a child of its host: if the host is destroyed first, this
// becomes null and the functions below see no screen.
QPointer<TFicheAffichageDonneeClasse> ficheDonneeClasse;

// Zero or less means no date and gives an empty cell, matching CelluleModifiee, which stores 0
// when the cell is emptied.
QString TexteDateDonneeClasse(double date) {
    if (date <= 0) return {};
    int32_t a, m, j;
    DecoderDate(date, a, m, j);
    return QDate(a, m, j).toString("dd/MM/yyyy");
}

} // namespace

bool InscrireAffichageClasse(int numero, TVueCoquille affichage) { return affichages.Inscrire(numero, std::move(affichage)); }

void DesinscrireAffichagesClasse() { affichages.Vider(); }

// ---------------------------------------------------------------- la grille de clôture

TGrilleCloture::TGrilleCloture(QWidget* parent) : QWidget(parent) {
    setObjectName("GrilleCloture");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Grille = vcl::Child<QTableWidget>(this, "GrilleClotures");
    Grille->setColumnCount(kNombreColonnesCloture);
    Grille->setHorizontalHeaderLabels({Texte("PplClotureClasse"), Texte("PplCloturePeriode"), Texte("PplClotureNotes"),
                                       Texte("PplClotureAppreciations"), Texte("PplClotureDateVS")});
    Grille->verticalHeader()->hide();
    Grille->setSelectionMode(QAbstractItemView::SingleSelection);
    l->addWidget(Grille);
    // cellChanged also fires when code sets or alters an item, which is why Remplir and
    // CelluleModifiee raise remplissage_ around their own writes.
    QObject::connect(Grille, &QTableWidget::cellChanged, this, [this](int r, int c) { CelluleModifiee(r, c); });
}

// Rebuilds the grid from nothing. Liens receives one record number for each inserted row, so row r
// of the grid and Liens[r] describe the same period-class link; sorting or removing grid rows
// alone would make edits hit the wrong record.
void TGrilleCloture::Remplir(const std::vector<uint32_t>& classes) {
    // Without this flag, the items set below would come back through CelluleModifiee as if the
    // user had typed them.
    remplissage_ = true;
    Grille->setRowCount(0);
    Liens.clear();
    const bool consultation = ModeAcces == kAccesConsultation;
    TUniteTable& liens = UniteRelationsPeriodeClasse();
    TUniteTable& periodes = UnitePeriodes();
    if (liens.Table() && periodes.Table()) {
        // The walk moves the current record of three tables, hence one saved position for each,
        // held until the block ends.
        TPositionSauvee pl(liens.Table()), pp(periodes.Table()), pc(UniteClasses().Table());
        for (uint32_t classe : classes) {
            // A selected class whose record can't be reached is skipped and gets no rows.
            if (!StockageAllerAuRecord(UniteClasses().Table(), classe)) continue;
            const uint8_t genre = ClasseCourante().GenreNotation;
            const QString nomClasse = win::ToQString(ClasseCourante().Nom.Texte());
            // les périodes du genre de la classe, dans l'ordre de leur rang
            std::vector<std::pair<uint8_t, uint32_t>> duGenre;
            for (bool ok = StockageAllerAuPremier(periodes.Table(), 1); ok; ok = StockageAllerAuSuivant(periodes.Table(), 1))
                if (PeriodeCourante().Genre == genre) duGenre.emplace_back(PeriodeCourante().Rang, StockageNumeroRecordCourant(periodes.Table()));
            // Pairs compare by rank, then by record number, so equal ranks still have a fixed
            // order: (2, 14), (1, 30), (1, 7) becomes (1, 7), (1, 30), (2, 14).
            std::sort(duGenre.begin(), duGenre.end());
            for (const auto& [rang, periode] : duGenre) {
                // A period with no link to the class gets no row, as there would be no record to
                // write an edit to. On success the link is the current record, which the next two
                // lines rely on.
                if (!RelationsPeriodeClasseTrouver(classe, periode)) continue;
                const RelationPeriodeClasse lien = RelationPeriodeClasseCourante();
                Liens.push_back(StockageNumeroRecordCourant(liens.Table()));
                const int r = Grille->rowCount();
                Grille->insertRow(r);
                auto texte = [&](int c, const QString& t, bool modifiable) {
                    auto* item = new QTableWidgetItem(t);
                    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
                    if (modifiable && !consultation) f |= Qt::ItemIsEditable;
                    item->setFlags(f);
                    Grille->setItem(r, c, item);
                };
                auto cocher = [&](int c, bool coche) {
                    auto* item = new QTableWidgetItem;
                    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
                    // Without the user-checkable flag the box is still drawn, because the item has
                    // a check state, but a click does not change it. That is how consultation mode
                    // shows the values read-only.
                    if (!consultation) f |= Qt::ItemIsUserCheckable;
                    item->setFlags(f);
                    item->setCheckState(coche ? Qt::Checked : Qt::Unchecked);
                    Grille->setItem(r, c, item);
                };
                texte(kColClasse, nomClasse, false);
                std::string nomPeriode;
                RecupererNomPeriode(periode, nomPeriode);
                texte(kColPeriode, win::ToQString(nomPeriode), false);
                cocher(kColNotes, lien.ClotureNote != 0);
                cocher(kColAppreciations, lien.ClotureAppr != 0);
                texte(kColDateVS, TexteDateDonneeClasse(lien.DateClotureVS), true);
            }
        }
    }
    Grille->resizeColumnsToContents();
    remplissage_ = false;
}

// Writes one edited cell to its link record, then redraws the row from the table. The grid is
// therefore never the authority: a change that was not kept disappears from the cell at once.
void TGrilleCloture::CelluleModifiee(int ligne, int colonne) {
    if (remplissage_ || ligne < 0 || ligne >= int(Liens.size()) || ModeAcces == kAccesConsultation) return;
    QTableWidgetItem* item = Grille->item(ligne, colonne);
    // The table routines take a set of link numbers, so the single edited row is wrapped in a set
    // of one, freed once the write is done.
    LongSet ensemble{};
    LongSetInitialiser(ensemble);
    LongSetAjouter(Liens[size_t(ligne)], ensemble);
    if (colonne == kColNotes) {
        ModifierClotureNoteRelationsPeriodeClasseDuTableau(ensemble, item->checkState() == Qt::Checked);
    } else if (colonne == kColAppreciations) {
        ModifierClotureApprRelationsPeriodeClasseDuTableau(ensemble, item->checkState() == Qt::Checked);
    } else if (colonne == kColDateVS) {
        // Empty text clears the date by storing 0. Text that is not a real date, such as
        // "31/02/2024", writes nothing, and the redraw below puts the stored date back.
        const QString t = item->text().trimmed();
        const QDate d = QDate::fromString(t, "dd/MM/yyyy");
        if (t.isEmpty()) ModifierDateClotureVSRelationsPeriodeClasseDuTableau(ensemble, 0);
        else if (d.isValid()) ModifierDateClotureVSRelationsPeriodeClasseDuTableau(ensemble, EncoderDate(d.year(), d.month(), d.day()));
    }
    LongSetLiberer(ensemble);
    // la grille montre ce que la table a gardé (un changement refusé revient)
    TUniteTable& liens = UniteRelationsPeriodeClasse();
    TPositionSauvee position(liens.Table());
    if (!StockageAllerAuRecord(liens.Table(), Liens[size_t(ligne)])) return;
    const RelationPeriodeClasse lien = RelationPeriodeClasseCourante();
    // The setters below fire cellChanged again; without the flag, restoring a refused value would
    // start another write from inside this one.
    remplissage_ = true;
    Grille->item(ligne, kColNotes)->setCheckState(lien.ClotureNote ? Qt::Checked : Qt::Unchecked);
    Grille->item(ligne, kColAppreciations)->setCheckState(lien.ClotureAppr ? Qt::Checked : Qt::Unchecked);
    Grille->item(ligne, kColDateVS)->setText(TexteDateDonneeClasse(lien.DateClotureVS));
    remplissage_ = false;
}

// ---------------------------------------------------------------- l'écran

TFicheAffichageDonneeClasse::TFicheAffichageDonneeClasse(QWidget* parent) : QWidget(parent) {
    // Builds the button row and the zone, with the closing grid and the pupil list both created
    // hidden in that zone. No view is opened here; that waits for Afficher.
    setObjectName("FicheAffichageDonneeClasse");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* bande = new QHBoxLayout;
    for (int i = 1; i <= kNombreAffichagesClasse; ++i) {
        if (!kClesBoutons[i]) continue;
        auto* b = new QPushButton(Texte(kClesBoutons[i]), this);
        b->setObjectName(kNomsBoutons[i]);
        b->setCheckable(true);
        // un affichage qu'aucun sous-système n'a inscrit garde son bouton caché
        // le cahier de textes reste fermé à qui n'a pas le droit d'y accéder, comme sur les autres écrans
        const bool permis = i != kAffichageCahier || AdministrationEcrans.AutoriseAccesCahierDeTexte();
        // Decided once, while the button is built, so a view must be registered before the screen
        // is created for this test to see it.
        b->setVisible(permis && (i == kAffichageListe || i == kAffichageCloture || i == kAffichageServices || affichages.Inscrite(i)));
        // Uses clicked rather than toggled: clicked is not emitted by setChecked, so Afficher can
        // set the button states without calling itself.
        QObject::connect(b, &QPushButton::clicked, this, [this, i] { Afficher(i); });
        Boutons[i] = b;
        bande->addWidget(b);
    }
    bande->addStretch(1);
    l->addLayout(bande);
    Zone = vcl::Child<QWidget>(this, "ZoneAffichage");
    auto* lz = new QVBoxLayout(Zone);
    lz->setContentsMargins(0, 0, 0, 0);
    Cloture = new TGrilleCloture(Zone);
    Cloture->hide();
    lz->addWidget(Cloture);
    // l'affichage 1 : la liste des élèves des classes sélectionnées et l'équipe de la première
    auto* liste = new QSplitter(Qt::Horizontal, Zone);
    liste->setObjectName("AffichageListe");
    Liste = liste;
    PanelEleves = vcl::Child<QWidget>(liste, "PanelEleves");
    auto* le = new QVBoxLayout(PanelEleves);
    le->setContentsMargins(0, 0, 0, 0);
    Equipe = new TFicheAffichageEquipe(liste);
    liste->addWidget(PanelEleves);
    liste->addWidget(Equipe);
    liste->setStretchFactor(0, 3);
    liste->setStretchFactor(1, 2);
    liste->setChildrenCollapsible(false);
    liste->hide();
    lz->addWidget(liste);
    l->addWidget(Zone, 1);
}

// Withdraws the current view while Zone and the other children still exist; Qt destroys them after
// this body has run.
TFicheAffichageDonneeClasse::~TFicheAffichageDonneeClasse() {
    Afficher(0);
    AffichageDonneeClasse = 0;
}

// Switches views; 0 leaves the current one without opening another, and a number out of range
// changes nothing. Choosing the view already shown is not a shortcut: it is withdrawn and opened
// again.
void TFicheAffichageDonneeClasse::Afficher(int numero) {
    if (numero < 0 || numero > kNombreAffichagesClasse) return;
    // l'affichage quitté se retire
    if (affichage_ == kAffichageCloture) Cloture->hide();
    else if (affichage_ == kAffichageListe) {
        MasquerListeElevesClasse();
        Liste->hide();
    } else if (affichages.Active(affichage_)) {
        affichages.Desactiver(affichage_);
    } else if (affichage_ == kAffichageServices) {
        FermerListeServicesClasse();
    }
    affichage_ = numero;
    AffichageDonneeClasse = numero;
    // Zero is not remembered, so closing the screen keeps the number that OuvrirDonneeClasse
    // returns to later.
    if (numero > 0) DernierAffichageDonneeClasse = numero;
    // The buttons are checkable, so a click on the one already down releases it; this loop presses
    // it again and releases the others.
    for (int i = 1; i <= kNombreAffichagesClasse; ++i)
        if (Boutons[i]) Boutons[i]->setChecked(i == numero);
    if (numero == kAffichageCloture) {
        Cloture->show();
    } else if (numero == kAffichageListe) {
        Liste->show();
        AfficherListeElevesClasse(PanelEleves);
        // la liste des élèves prend les trois cinquièmes, l'équipe le reste
        auto* s = static_cast<QSplitter*>(Liste);
        // Shares out the width only while the left pane has none, which keeps a split the user has
        // moved. A zone 1000 wide gives 600 and 400; a zone not yet laid out counts as 500 and
        // gives 300 and 200.
        if (s->sizes().value(0) == 0) {
            const int w = std::max(Zone->width(), 500);
            s->setSizes({w * 3 / 5, w - w * 3 / 5});
        }
    } else if (affichages.Inscrite(numero)) {
        affichages.Activer(numero, Zone, 0);
    } else if (numero == kAffichageServices) {
        OuvrirListeServicesClasse(Zone, 0);
    }
    // Layout comes before filling, so the view already has its size when its content arrives.
    Disposer();
    Rafraichir(0);
}

// Reloads the current view from the classes selected now. The team panel follows the first class
// of the selection and gets 0 when nothing is selected.
void TFicheAffichageDonneeClasse::Rafraichir(int32_t argument) {
    const std::vector<uint32_t> classes = ClassesSelectionnees();
    if (affichage_ == kAffichageCloture) Cloture->Remplir(classes);
    else if (affichage_ == kAffichageListe) {
        ActualiserListeElevesClasse();
        Equipe->Rafraichir(classes.empty() ? 0 : classes.front());
    } else if (affichages.Inscrite(affichage_)) {
        affichages.Actualiser(affichage_, argument);
    } else if (affichage_ == kAffichageServices) {
        RafraichirListeServicesClasse();
    }
}

void TFicheAffichageDonneeClasse::Disposer() {
    // les dimensions partagées des onglets : la zone sous la rangée de boutons
    OngletsDonneesClasse.Largeur = Zone->width();
    OngletsDonneesClasse.Hauteur = Zone->height();
    if (affichage_ == kAffichageListe) DisposerAffichageEleve();
    else if (affichages.Inscrite(affichage_)) {
        affichages.Redimensionner(affichage_);
    } else if (affichage_ == kAffichageServices) {
        RedimensionnerListeServicesClasse();
    }
}

void TFicheAffichageDonneeClasse::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Disposer();
}

// Creates the screen on first use and moves the existing one to the new host afterwards. A number
// outside 1 to 10, such as 0, reopens the last view shown.
void OuvrirDonneeClasse(QWidget* hote, int32_t affichage) {
    if (!ficheDonneeClasse) ficheDonneeClasse = new TFicheAffichageDonneeClasse;
    ficheDonneeClasse->setParent(hote);
    if (hote && hote->layout()) hote->layout()->addWidget(ficheDonneeClasse);
    // Needed on reopening too, because setParent hides a widget.
    ficheDonneeClasse->show();
    ficheDonneeClasse->Afficher(affichage > 0 && affichage <= kNombreAffichagesClasse ? affichage : DernierAffichageDonneeClasse);
    NotesEcrans.RafraichirJeuxCoefficients();
}

// May be called with no screen open: deleting a null pointer does nothing. The destructor calls
// Afficher(0) again, which finds no view left to withdraw.
void FermerDonneeClasse() {
    if (ficheDonneeClasse) ficheDonneeClasse->Afficher(0);
    delete ficheDonneeClasse.data();
    ficheDonneeClasse = nullptr;
    AffichageDonneeClasse = 0;
}

void RafraichirDonneeClasse(int32_t argument) {
    if (!ficheDonneeClasse) return;
    ficheDonneeClasse->Rafraichir(argument);
    NotesEcrans.RafraichirJeuxCoefficients();
}

void DisposerDonneeClasse() {
    if (ficheDonneeClasse) ficheDonneeClasse->Disposer();
}

TFicheAffichageDonneeClasse* FicheDonneeClasse() { return ficheDonneeClasse; }
bool PageDonneesClassesAffichee() { return ficheDonneeClasse && ficheDonneeClasse->isVisible(); }

// The screen is closed before the registrations are dropped, because withdrawing a registered view
// needs its routine from that table. Reopening then starts from the list again.
void FinaliserDonneeClasse() {
    FermerDonneeClasse();
    DernierAffichageDonneeClasse = kAffichageListe;
    DesinscrireAffichagesClasse();
    NotesEcrans = {};
}

} // namespace tvl
