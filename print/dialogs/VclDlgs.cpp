// Les boîtes de fichiers du programme, sur la boîte de fichiers de Qt en version non native.
#include "print/dialogs/VclDlgs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIdentityProxyModel>
#include <QPalette>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <vector>

#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Forms.h"

namespace tvl {

using namespace vcl;

const char* const kNePasToucher = "NE PAS TOUCHER";
// When set, this hook receives the calls made to BoiteDeMessage and its return value is handed
// back as is, so it must answer with the same mr codes.
std::function<int(const std::string&, int, int, int)> ProcBoiteDeMessage;

namespace {

// The std::string side holds ANSI bytes and the Qt side holds Unicode, so texts and paths must go
// through this pair when they cross over.
QString Q_VclDlgs(const std::string& s) { return AnsiToQString(s); }
std::string A(const QString& s) { return QStringToAnsi(s); }

// Les filtres "Texte|*.txt;*.csv|Tous|*.*" en filtres de la boîte.
QStringList Filtres(const std::string& filtre) {
    // For the example above, the pieces are read two by two and give "Texte (*.txt *.csv)" then
    // "Tous (*.*)". A last piece without a partner is ignored, and an empty string yields an empty
    // list, which leaves the box's filters as they were.
    QStringList morceaux = Q_VclDlgs(filtre).split('|');
    QStringList r;
    for (int i = 0; i + 1 < morceaux.size(); i += 2)
        r << morceaux[i] + " (" + morceaux[i + 1].split(';', Qt::SkipEmptyParts).join(' ') + ")";
    return r;
}

// The trailing slash lets callers append an entry name directly: "/home/x" becomes "/home/x/",
// while "/" stays as it is. An empty path stays empty, so it does not turn into the root.
std::string AvecSeparateur(std::string d) {
    if (!d.empty() && d.back() != '/') d += '/';
    return d;
}

// Une ligne de plus dans la grille de la boîte, les lignes suivantes descendant d'un cran.
void InsererLigne(QGridLayout* g, int ligne, QWidget* w) {
    struct Element {
        QLayoutItem* item;
        int r, c, rs, cs;
    };
    // QGridLayout has no row insertion, so the items are taken out and put back with new row
    // numbers. takeAt removes an item without deleting it and addItem gives it back to the layout,
    // so nothing is destroyed in between.
    std::vector<Element> elements;
    const int colonnes = std::max(1, g->columnCount());
    // The loop runs from the last index down because takeAt shifts the items that follow. The
    // position has to be read before the item is taken, since it is lost afterwards.
    for (int i = g->count() - 1; i >= 0; --i) {
        int r, c, rs, cs;
        g->getItemPosition(i, &r, &c, &rs, &cs);
        elements.push_back({g->takeAt(i), r, c, rs, cs});
    }
    // With ligne = 2, items in rows 0 and 1 keep their place, those in row 2 go to row 3, and so
    // on. Row 2 is then free for the widget, which spans the full width.
    for (const Element& e : elements) g->addItem(e.item, e.r >= ligne ? e.r + 1 : e.r, e.c, e.rs, e.cs);
    g->addWidget(w, ligne, 0, 1, colonnes);
}

// Le conteneur du haut au-dessus de tout, celui du milieu juste sous la liste des fichiers.
void PlacerConteneurs(QFileDialog* d, TVyxPanel* haut, bool hautVisible, int hauteurHaut, TVyxPanel* milieu,
                      bool milieuVisible, int hauteurMilieu) {
    auto* g = qobject_cast<QGridLayout*>(d->layout());
    if (!g) return;
    // The middle panel goes in first, because row 2 is counted in the untouched grid, where the
    // list is in row 1. Inserting the top panel at row 0 afterwards pushes the list to row 2 and
    // the middle panel to row 3, still directly below it.
    if (milieu) {
        milieu->setFixedHeight(hauteurMilieu);
        milieu->setVisible(milieuVisible);
        // La liste occupe la deuxième ligne de la grille.
        InsererLigne(g, 2, milieu);
    }
    if (haut) {
        haut->setFixedHeight(hauteurHaut);
        haut->setVisible(hautVisible);
        InsererLigne(g, 0, haut);
    }
}

TVyxPanel* Conteneur(QWidget* parent, const char* nom) {
    auto* p = new TVyxPanel(parent);
    p->SetName(nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetCaption("");
    return p;
}

// The fields are looked up by the object names Qt gives them, which works because the box is not
// native. They are disabled as well as hidden, so that they cannot be reached from the keyboard
// either.
void CacherStandards(TVyxOpenDialog* d) {
    for (const char* nom : {"fileNameEdit", "fileTypeCombo", "fileNameLabel", "fileTypeLabel"})
        if (QWidget* w = d->Standard(nom)) {
            w->hide();
            w->setEnabled(false);
        }
    // The standard accept button is hidden, but a TButton with the same role is spared: it is the
    // dialog's own ButtonAction, already in the button box when this runs again after display.
    // Giving up the default state leaves the Enter key to that button.
    if (auto* boutons = qobject_cast<QDialogButtonBox*>(d->Standard("buttonBox")))
        for (QAbstractButton* b : boutons->buttons())
            if (boutons->buttonRole(b) == QDialogButtonBox::AcceptRole && !dynamic_cast<TButton*>(b)) {
                if (auto* p = qobject_cast<QPushButton*>(b)) p->setDefault(false);
                b->hide();
                b->setEnabled(false);
            }
}

// Les éléments de la liste qui ne sont pas des dossiers du dossier courant, en texte grisé.
class ModeleGrise : public QIdentityProxyModel {
public:
    ModeleGrise(QObject* parent, std::function<bool(const std::string&)> grise)
        : QIdentityProxyModel(parent), grise_(std::move(grise)) {}
    QVariant data(const QModelIndex& index, int role) const override {
        // The name is read from column 0 whatever column is being drawn, so a greyed entry is grey
        // across its whole row. The read goes to the base class with another role and therefore
        // does not come back into this test.
        if (role == Qt::ForegroundRole && index.isValid() &&
            grise_(A(QIdentityProxyModel::data(index.siblingAtColumn(0), Qt::DisplayRole).toString())))
            return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        return QIdentityProxyModel::data(index, role);
    }
    // Le dossier a changé : tout se redessine.
    void Rafraichir() {
        // The guard avoids building an index on row -1 when the model is empty. Only the text
        // colour is announced as changed, since names and icons do not depend on the test.
        if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::ForegroundRole});
    }

private:
    std::function<bool(const std::string&)> grise_;
};

} // namespace

// ---- TVyxOpenDialog ---------------------------------------------------------------------------

TVyxOpenDialog::TVyxOpenDialog(QWidget* parent, bool enregistrer) : QFileDialog(parent) {
    // The Qt version of the box is required: the derived dialogs search its child widgets by name
    // and insert rows into its grid layout, and a native box offers neither.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(enregistrer ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The callbacks are tested when the signal arrives, not when it is connected, so a caller may
    // assign or clear them at any time after construction.
    connect(this, &QFileDialog::directoryEntered, [this] {
        if (OnFolderChange) OnFolderChange();
    });
    connect(this, &QFileDialog::currentChanged, [this] {
        if (OnSelectionChange) OnSelectionChange();
    });
    connect(this, &QFileDialog::filterSelected, [this] {
        if (OnTypeChange) OnTypeChange();
    });
    setLabelText(QFileDialog::LookIn, Q_VclDlgs(TraduireCle("VclDlgsRegarderDans")));
    setLabelText(QFileDialog::FileName, Q_VclDlgs(TraduireCle("VclDlgsNomDuFichier")));
    setLabelText(QFileDialog::FileType, Q_VclDlgs(TraduireCle("VclDlgsTypeDeFichier")));
    setLabelText(QFileDialog::Reject, Q_VclDlgs(TraduireCle("TvlConstAnnuler")));
}

QWidget* TVyxOpenDialog::Standard(const char* nom) const { return findChild<QWidget*>(nom); }

// The result ends with a slash; FullPath relies on this when a subfolder name is appended to it.
std::string TVyxOpenDialog::DossierCourant() const { return AvecSeparateur(A(directory().absolutePath())); }

// The public fields are applied to the box on each call, and an empty one leaves the current
// setting alone. On acceptance FileName and FilterIndex are overwritten with the choice; on cancel
// they keep their values.
bool TVyxOpenDialog::Execute() {
    if (!Title.empty()) setWindowTitle(Q_VclDlgs(Title));
    if (!InitialDir.empty()) setDirectory(Q_VclDlgs(InitialDir));
    const QStringList filtres = Filtres(Filter);
    if (!filtres.isEmpty()) {
        setNameFilters(filtres);
        // FilterIndex counts from 1, so 2 selects filtres[1]. A value outside the list is ignored
        // and the box keeps its own selection.
        if (FilterIndex >= 1 && FilterIndex <= filtres.size()) selectNameFilter(filtres[FilterIndex - 1]);
    }
    if (!DefaultExt.empty()) setDefaultSuffix(Q_VclDlgs(DefaultExt));
    if (!FileName.empty()) selectFile(Q_VclDlgs(FileName));
    // Disposer is virtual work left until the first Execute, when the derived object is complete
    // and the caller has filled in its settings. The flag keeps a second Execute from inserting
    // the panels and buttons again.
    if (!dispose_) {
        dispose_ = true;
        Disposer();
    }
    const bool ok = exec() == QDialog::Accepted;
    // OnClose runs after a cancel too, and before FileName is updated, so a handler still sees the
    // previous name.
    if (OnClose) OnClose();
    // In directory mode nothing is copied here: the folder dialogs deliver their answer in
    // FullPath.
    if (ok && fileMode() != QFileDialog::Directory && !selectedFiles().isEmpty()) {
        FileName = A(selectedFiles().first());
        // indexOf gives -1 for a filter that is not in the list, which becomes 0, meaning no
        // filter; the first one gives 1.
        FilterIndex = static_cast<int>(filtres.indexOf(selectedNameFilter())) + 1;
    }
    return ok;
}

// OnCanClose receives true and may set it to false, in which case the box stays open with its
// contents intact.
void TVyxOpenDialog::accept() {
    bool peut = true;
    if (OnCanClose) OnCanClose(peut);
    if (peut) QFileDialog::accept();
}

void TVyxOpenDialog::showEvent(QShowEvent* e) {
    QFileDialog::showEvent(e);
    ApresAffichage();
    // Centrée en largeur sur l'écran de la fenêtre principale, au tiers de sa hauteur.
    QWidget* principale = Application().MainForm;
    const QScreen* ecran = principale ? principale->screen() : QGuiApplication::primaryScreen();
    if (ecran) {
        const QRect g = ecran->geometry();
        // A third of the free height is left above the box: on a screen 1080 high, a box of 480
        // starts at 360 - 160 = 200. Adding left and top keeps it on the right screen when there
        // are several.
        move(g.left() + (g.width() - width()) / 2, g.top() + g.height() / 3 - height() / 3);
    }
    // This comes after the move so that a handler can still choose another position, as the one of
    // ParcourirOpenDialog does.
    if (OnShow) OnShow();
}

// ---- TChoixRepertoireDialog -------------------------------------------------------------------

TChoixRepertoireDialog::TChoixRepertoireDialog(QWidget* parent) : TVyxOpenDialog(parent) {
    setFileMode(QFileDialog::Directory);
    setOption(QFileDialog::ShowDirsOnly, true);
    setSizeGripEnabled(false);
    // The button must exist before the signals are connected and before SurChangementDossier is
    // called, because the selection update enables or disables it.
    ButtonAction = vcl::Child<TButton>(this, "ButtonAction");
    ButtonAction->OnClick = [this](TObject*) { ValiderRepertoireChoisi(); };
    connect(this, &QFileDialog::directoryEntered, [this] { SurChangementDossier(); });
    connect(this, &QFileDialog::currentChanged, [this] { SurChangementSelection(); });
    SurChangementDossier();
}

void TChoixRepertoireDialog::Disposer() {
    CacherStandards(this);
    auto* boutons = qobject_cast<QDialogButtonBox*>(Standard("buttonBox"));
    // An empty LabelToButtonAction falls back to "&Ouvrir", and the caption is cut at 255
    // characters.
    std::string titre = LabelToButtonAction;
    if (titre.empty()) titre = "&Ouvrir";
    ButtonAction->SetCaption(titre.substr(0, 255));
    if (boutons) boutons->addButton(ButtonAction, QDialogButtonBox::AcceptRole);
    ButtonAction->setDefault(true);
    // The connection is made here and not in the constructor because installing a proxy model, as
    // TChoixRepDravoDialog does while it is built, gives the list a new selection model.
    if (auto* liste = findChild<QListView*>("listView"))
        connect(liste->selectionModel(), &QItemSelectionModel::selectionChanged, [this] { SurChangementSelection(); });
    SurChangementDossier();
}

// The hiding is repeated once the box is on screen, to cover whatever showing it may have made
// visible again.
void TChoixRepertoireDialog::ApresAffichage() { CacherStandards(this); }

void TChoixRepertoireDialog::SurChangementDossier() {
    FullPath = DossierCourant();
    SurChangementSelection();
}

// With "notes" selected in "/home/x/", the target tested is "/home/x/notes"; with nothing selected
// it is the current folder itself. The button is enabled only when the target is an existing
// folder, and ValiderRepertoire relies on that state. The name is kept to 254 characters.
void TChoixRepertoireDialog::SurChangementSelection() {
    sousDossier_.clear();
    if (auto* liste = findChild<QListView*>("listView"); liste && liste->selectionModel()) {
        const QModelIndexList choisis = liste->selectionModel()->selectedRows();
        if (!choisis.isEmpty()) sousDossier_ = A(choisis.first().data().toString()).substr(0, 254);
    }
    const std::string cible = sousDossier_.empty() ? FullPath : FullPath + sousDossier_;
    ButtonAction->SetEnabled(!cible.empty() && QFileInfo(Q_VclDlgs(cible)).isDir());
    if (OnSelectionChange) OnSelectionChange();
}

void TChoixRepertoireDialog::ValiderRepertoireChoisi() { ValiderRepertoire(); }

void TChoixRepertoireDialog::ValiderRepertoire() {
    // The selection is read again so that the decision rests on what is selected now and not on
    // the last signal received.
    SurChangementSelection();
    if (!ButtonAction->Enabled()) return;
    // FullPath ends with a slash when the current folder is chosen, but not when a subfolder has
    // been appended, so callers that add a file name must handle both forms.
    if (!sousDossier_.empty()) FullPath += sousDossier_;
    // The current directory changes for the whole process, which affects relative paths used
    // afterwards.
    QDir::setCurrent(Q_VclDlgs(FullPath));
    // Closing through QDialog::done skips accept, and with it QFileDialog's own checks and the
    // OnCanClose callback.
    QDialog::done(QDialog::Accepted);
}

// ---- TConteneursOpenDialog --------------------------------------------------------------------

TConteneursOpenDialog::TConteneursOpenDialog(QWidget* parent, bool enregistrer) : TVyxOpenDialog(parent, enregistrer) {
    // The panels are created at once so that derived constructors can fill them, but they enter
    // the grid only in Disposer. Their heights and visibility are read there, so they must be set
    // before the first Execute.
    PanneauHaut = Conteneur(this, "MonConteneurHaut");
    PanneauMilieu = Conteneur(this, "MonConteneurMilieu");
}

void TConteneursOpenDialog::Disposer() {
    PlacerConteneurs(this, PanneauHaut, PanelHautVisible, HauteurPanelHaut, PanneauMilieu, PanelMilieuVisible,
                     HauteurPanelMilieu);
}

// ---- TCheckBoxOpenDialog ----------------------------------------------------------------------

TCheckBoxOpenDialog::TCheckBoxOpenDialog(QWidget* parent, bool enregistrer) : TConteneursOpenDialog(parent, enregistrer) {
    HauteurPanelMilieu = 30;
    PanelHautVisible = false;
    GroupBoxParametre = vcl::Child<QGroupBox>(PanneauMilieu, "GroupBoxParametres").Caption(TraduireCle("VclDlgsParametres"));
    QFont gras = GroupBoxParametre->font();
    gras.setBold(true);
    GroupBoxParametre->setFont(gras);
    // No layout manages the group box inside the panel, so it follows the panel's size through
    // this handler.
    PanneauMilieu->OnResize = [this](TObject*) { GroupBoxParametre->setGeometry(0, 0, PanneauMilieu->width(), PanneauMilieu->height()); };
    for (int i = 0; i < 10; ++i) {
        auto* c = new TCheckBox(GroupBoxParametre);
        // The longest name, "Parametre10", takes 11 characters plus the terminator and fits in the
        // 16 bytes.
        char nom[16];
        std::snprintf(nom, sizeof nom, "Parametre%02d", i + 1);
        c->SetName(nom);
        c->SetCaption("Parametre " + std::to_string(i + 1));
        // The boxes would otherwise inherit the bold font given to the group box for its title.
        QFont normale = c->font();
        normale.setBold(false);
        c->setFont(normale);
        c->SetBounds(10, (i + 1) * 20, 400, 18);
        Parametres[i] = c;
    }
}

void TCheckBoxOpenDialog::Disposer() {
    // All ten boxes exist from the start, and only the first nombre_ are shown. Each sits 20
    // pixels below the previous one, the first leaving room for the group title.
    for (uint32_t i = 0; i < 10; ++i) {
        Parametres[i]->SetTop(static_cast<int>(i + 1) * 20);
        Parametres[i]->SetVisible(i < nombre_);
    }
    // Four boxes give 4 * 20 + 30 = 110 pixels, and the fourth ends at 80 + 18 = 98. The height
    // must be set before the inherited call, which uses it to place the panel.
    HauteurPanelMilieu = static_cast<int>(nombre_) * 20 + 30;
    TConteneursOpenDialog::Disposer();
}

// ---- TParametreZipSaveDialog ------------------------------------------------------------------

std::string NomArchiveZip(const std::string& base) {
    if (base.size() < 4) return base + ".zip";
    const size_t point = base.find_last_of('.');
    const std::string extension = point == std::string::npos ? std::string() : base.substr(point + 1);
    return base.substr(0, base.size() - 4) + "(" + extension + ").zip";
}

TParametreZipSaveDialog::TParametreZipSaveDialog(QWidget* parent) : TCustomCheckBoxSaveDialog(parent) {
    HauteurPanelHaut = 25;
    PanelHautVisible = true;
    const char* cles[] = {"VclDlgsAvecLesPhotos", "VclDlgsAvecLesLettresTypes", "VclDlgsAvecLesArchives", "VclDlgsAvecLesDocsJoints"};
    for (int i = 0; i < 4; ++i) Parametres[i]->SetCaption(TraduireCle(cles[i]));
    auto* gauche = Conteneur(PanneauHaut, "PanneauGauche");
    gauche->SetWidth(93);
    gauche->SetAlign(TAlign::alLeft);
    LabelBase = vcl::Child<TLabel>(gauche, "LabelBase").Caption(TraduireCle("VclDlgsBaseACompacter")).Bounds(0, 5, 93, 16);
    auto* droite = Conteneur(PanneauHaut, "PanneauDroit");
    droite->SetWidth(90);
    droite->SetAlign(TAlign::alRight);
    BoutonParcourir = vcl::Child<TButton>(droite, "BoutonParcourir")
            .Caption(TraduireCle("VclDlgsParcourir"))
            .Bounds(10, 0, 80, 25);
    BoutonParcourir->OnClick = [this](TObject*) { Parcourir(); };
    PanneauChemin = vcl::Child<TVyxPanel>(PanneauHaut, "PanneauChemin");
    // The path panel takes the width left between the left panel of 93 and the right one of 90, so
    // it is the part that stretches with the dialog.
    PanneauChemin->SetAlign(TAlign::alClient);
    PanneauChemin->SetAlignment(TAlignment::taLeftJustify);
    PanneauChemin->SetBevelInner(TBevelCut::bvLowered);
    PanneauChemin->SetBevelOuter(TBevelCut::bvLowered);
    PanneauChemin->SetBevelInnerLightColor(15000804);
    PanneauChemin->SetBevelInnerShadowColor(clBlack);
    PanneauChemin->SetBevelOuterLightColor(clWhite);
    PanneauChemin->SetBevelOuterShadowColor(clGray);
    PanneauChemin->SetColor(clWhite);
    PanneauChemin->SetCaption("");
    PanneauChemin->OnDblClick = [this](TObject*) { SaisirChemin(); };
    ParcourirOpenDialog = vcl::Child<TVyxOpenDialog>(this, "ParcourirOpenDialog");
    // Son coin haut gauche au milieu de la largeur et au quart de la hauteur de l'écran de la fiche
    // active (de la fenêtre principale sans fiche active), sa taille gardée.
    ParcourirOpenDialog->OnShow = [this] {
        QWidget* actif = QApplication::activeWindow();
        if (!actif || actif == ParcourirOpenDialog) actif = Application().MainForm;
        const QScreen* ecran = actif ? actif->screen() : QGuiApplication::primaryScreen();
        if (!ecran) return;
        const QRect g = ecran->geometry();
        ParcourirOpenDialog->move(g.left() + g.width() / 2, g.top() + g.height() / 4);
    };
}

void TParametreZipSaveDialog::Disposer() {
    GroupBoxParametre->setTitle(Q_VclDlgs(TraduireCle("VclDlgsOptionsDeCompactage")));
    LabelBase->SetTop(5);
    TCheckBoxOpenDialog::Disposer();
}

void TParametreZipSaveDialog::Parcourir() {
    // Les options de la boîte, sans la poignée de redimensionnement ; la boîte d'ouverture reste une
    // boîte d'ouverture d'un fichier existant.
    ParcourirOpenDialog->setOptions(options());
    ParcourirOpenDialog->setSizeGripEnabled(false);
    if (!ParcourirOpenDialog->Execute()) return;
    const std::string chemin = ParcourirOpenDialog->FileName;
    PanneauChemin->SetCaption(" " + chemin);
    // After choosing "/d/base.dbf", FileName is "/d/base(dbf).zip" and the name field shows only
    // "base(dbf).zip". Both kinds of slash are accepted as separators.
    FileName = NomArchiveZip(chemin);
    const size_t barre = FileName.find_last_of("/\\");
    const std::string fichier = barre == std::string::npos ? FileName : FileName.substr(barre + 1);
    if (auto* nom = qobject_cast<QLineEdit*>(Standard("fileNameEdit"))) nom->setText(Q_VclDlgs(fichier));
}

void TParametreZipSaveDialog::SaisirChemin() {
    TypeToucheDeValidation touche = tvAucune;
    std::string texte = PanneauChemin->Caption();
    if (SaisirDansRectangle(PanneauChemin, TTypeDonnee::tdChaine, PanneauChemin->ClientRect(), 255, true, false, false,
                            TesterToucheEntree, touche, texte))
        PanneauChemin->SetCaption(texte);
}

// ---- TChoixRepDravoDialog ---------------------------------------------------------------------

TChoixRepDravoDialog::TChoixRepDravoDialog(QWidget* parent) : TChoixRepertoireDialog(parent) {
    // Les fichiers de notes du dossier sont listés aussi, grisés : seul un dossier se choisit.
    setOption(QFileDialog::ShowDirsOnly, false);
    setNameFilters({"* (*.dvr)"});
    PanneauHaut = Conteneur(this, "MonConteneurHaut");
    PanneauMilieu = Conteneur(this, "MonConteneurMilieu");
    LabelTitre = vcl::Child<TLabel>(PanneauHaut, "LabelTitre");
    LabelTitre->SetWordWrap(true);
    LabelTitre->SetBounds(10, 5, 600, 20);
    TFont gras = LabelTitre->Font();
    gras.SetStyle(fsBold);
    LabelTitre->SetFont(gras);
    // The text is in ANSI bytes, \xE9 being the e with an acute accent. A hexadecimal escape
    // absorbs any hex digits that follow it, so before a letter from a to f the literal would have
    // to be split.
    LabelTitre->SetCaption("Choisissez le r\xE9pertoire de g\xE9n\xE9ration des copies pour les X professeurs s\xE9lectionn\xE9s :");
    auto* mode = vcl::Child<TLabel>(PanneauMilieu, "LabelMode").Get();
    mode->SetWordWrap(true);
    mode->SetFont(gras);
    mode->SetCaption(TraduireCle("VclDlgsChoisissezModeNumerotation") + "\r\n" + TraduireCle("VclDlgsGeneres"));
    mode->SetBounds(0, 3, 450, 28);
    // Each control is placed from the running height: with the label at 3 and 28 high, the first
    // option is at 41, the second at 71, the box at 101, the message title at 131 and the message
    // at 157.
    int haut = mode->Top() + mode->Height() + 10;
    BoutonNumerotationAutomatique = vcl::Child<QRadioButton>(PanneauMilieu, "BoutonNumerotationAutomatique")
            .Caption(TraduireCle("VclDlgsNumerotationAutomatique"))
            .Bounds(0, haut, 300, 20);
    BoutonNumerotationAutomatique->setChecked(true);
    haut += 30;
    BoutonRenumerotation = vcl::Child<QRadioButton>(PanneauMilieu, "BoutonRenumerotation")
            .Caption(TraduireCle("VclDlgsRenum\xE9rotationDesFichiers"))
            .Bounds(0, haut, 300, 20);
    PanneauNumero = vcl::Child<TVyxPanel>(PanneauMilieu, "PanneauNumero").Bounds(300, haut - 5, 40, 20).Color(clWhite);
    PanneauNumero->SetBevelInner(TBevelCut::bvLowered);
    PanneauNumero->SetBevelOuter(TBevelCut::bvLowered);
    PanneauNumero->SetCaption(" 2");
    // The number can be edited only while renumbering is chosen, and automatic numbering is the
    // initial choice; the two handlers below keep the panel in step.
    PanneauNumero->SetEnabled(false);
    PanneauNumero->OnClick = [this](TObject*) { SaisirNumero(); };
    connect(BoutonNumerotationAutomatique, &QRadioButton::clicked, [this] {
        if (BoutonNumerotationAutomatique->isChecked()) PanneauNumero->SetEnabled(false);
    });
    connect(BoutonRenumerotation, &QRadioButton::clicked, [this] {
        if (BoutonRenumerotation->isChecked()) PanneauNumero->SetEnabled(true);
    });
    haut += 30;
    CaseEnvoyerParEmail = vcl::Child<TCheckBox>(PanneauMilieu, "CaseEnvoyerParEmail")
            .Caption(TraduireCle("VclDlgsEnvoyerParEmail"));
    CaseEnvoyerParEmail->SetChecked(true);
    CaseEnvoyerParEmail->SetBounds(0, haut, 300, 20);
    haut += 30;
    auto* courriel = vcl::Child<TLabel>(PanneauMilieu, "LabelEmail").Get();
    courriel->SetFont(gras);
    courriel->SetCaption(TraduireCle("VclDlgsMessageDeLEmail"));
    courriel->SetBounds(0, haut, 450, 16);
    haut += 26;
    MemoMessage = vcl::Child<TMemo>(PanneauMilieu, "MemoMessage").Bounds(0, haut, 450, 140);
    connect(MemoMessage, &QPlainTextEdit::textChanged, [this] {
        const QString t = MemoMessage->toPlainText();
        // Replacing the text fires textChanged again, but the length is then 509 and the second
        // pass does nothing, so the recursion stops there.
        if (t.size() > 509) MemoMessage->setPlainText(t.left(509));
    });
    MemoMessage->OnKeyDown = [](TObject*, uint16_t& touche, TShiftState) {
        // A key set to 0 counts as handled in the VCL convention, so Escape typed in the message
        // does not go on to cancel the dialog.
        if (touche == VK_ESCAPE) touche = 0;
    };
    auto* grise = new ModeleGrise(this, [this](const std::string& nom) { return EstGrise(nom); });
    setProxyModel(grise);
    // Qt calls slots in connection order, and the base constructor has already connected the
    // update of FullPath. The redraw therefore tests names against the new folder.
    connect(this, &QFileDialog::directoryEntered, grise, &ModeleGrise::Rafraichir);
}

bool TChoixRepDravoDialog::EstGrise(const std::string& nom) const {
    // The name is resolved against FullPath, so the answer is meaningful only for entries of the
    // current folder.
    return !nom.empty() && !QFileInfo(Q_VclDlgs(FullPath + nom)).isDir();
}

void TChoixRepDravoDialog::SurChangementSelection() {
    if (auto* liste = findChild<QListView*>("listView"); liste && liste->selectionModel()) {
        const QModelIndexList choisis = liste->selectionModel()->selectedRows();
        if (!choisis.isEmpty() && EstGrise(A(choisis.first().data().toString()))) {
            // Clearing the selection can re-enter this method through selectionChanged; the
            // selection is then empty, so it goes no deeper. The base method runs afterwards and
            // sees no file, which makes the current folder the target.
            liste->selectionModel()->clearSelection();
        }
    }
    TChoixRepertoireDialog::SurChangementSelection();
}

// Surrounding blanks are ignored, so " 2" gives 2. Zero means the caption is not a number, and
// cannot be confused with a validated entry because ValiderNumero refuses values below 1.
int32_t TChoixRepDravoDialog::Numero() const {
    bool ok = false;
    const int n = Q_VclDlgs(PanneauNumero->Caption()).trimmed().toInt(&ok);
    return ok ? n : 0;
}

bool TChoixRepDravoDialog::ValiderNumero(const std::string& texte) {
    bool ok = false;
    const int n = Q_VclDlgs(texte).trimmed().toInt(&ok);
    if (ok && n > 0) {
        // The caption is rebuilt from the parsed value, so "007" is shown as " 7". A refused entry
        // leaves the previous number in place.
        PanneauNumero->SetCaption(" " + std::to_string(n));
        return true;
    }
    QApplication::beep();
    BoiteDeMessage(TraduireCle("VclDlgsFormatNonValide"), 0, 4, 0);
    return false;
}

void TChoixRepDravoDialog::SaisirNumero() {
    TypeToucheDeValidation touche = tvAucune;
    std::string texte = PanneauNumero->Caption();
    if (SaisirDansRectangle(PanneauNumero, TTypeDonnee::tdChaine, PanneauNumero->ClientRect(), 255, true, false, false,
                            TesterToucheEntree, touche, texte))
        ValiderNumero(texte);
}

void TChoixRepDravoDialog::Disposer() {
    TChoixRepertoireDialog::Disposer();
    // The base method has just put its own default caption on the button, so this replacement has
    // to come after it.
    if (LabelToButtonAction.empty()) ButtonAction->SetCaption(TraduireCle("VclDlgsGenerer"));
    // The height follows the bottom of the message field plus 5 pixels; it must be known before
    // the panels are placed, since placing them fixes it.
    PanneauMilieu->SetHeight(MemoMessage->Top() + MemoMessage->Height() + 5);
    PlacerConteneurs(this, PanneauHaut, true, 30, PanneauMilieu, true, PanneauMilieu->Height());
    PanneauNumero->SetCaption(" " + PanneauNumero->Caption());
    // What counts is whether the box is enabled, not whether it is ticked: a caller that disables
    // it before the first Execute also disables the message and its title.
    const bool courriel = CaseEnvoyerParEmail->Enabled();
    if (auto* l = PanneauMilieu->findChild<QWidget*>("LabelEmail")) l->setEnabled(courriel);
    MemoMessage->SetEnabled(courriel);
}

// ---- Boîtes de message et de saisie -----------------------------------------------------------

int BoiteDeMessage(const std::string& texte, int genre, int boutons, int contexteAide) {
    // The help context is used only by the hook; the Qt box below ignores it.
    if (ProcBoiteDeMessage) return ProcBoiteDeMessage(texte, genre, boutons, contexteAide);
    QMessageBox b;
    b.setText(Q_VclDlgs(texte));
    b.setIcon(genre == 0 ? QMessageBox::Warning : genre == 1 ? QMessageBox::Critical
                          : genre == 2 ? QMessageBox::Information : QMessageBox::Question);
    struct Bouton {
        int bit;
        QMessageBox::StandardButton qt;
        int resultat;
    };
    // The buttons argument is a sum of bits: 3 asks for Yes and No, 4 for OK alone. The same table
    // turns the Qt answer back into the mr code.
    const Bouton tous[] = {{1, QMessageBox::Yes, mrYes}, {2, QMessageBox::No, mrNo}, {4, QMessageBox::Ok, mrOk},
                           {8, QMessageBox::Cancel, mrCancel}, {16, QMessageBox::Abort, mrAbort},
                           {32, QMessageBox::Retry, mrRetry}, {64, QMessageBox::Ignore, mrIgnore}};
    for (const Bouton& x : tous)
        if (boutons & x.bit) b.addButton(x.qt);
    if (const QScreen* e = QGuiApplication::primaryScreen()) {
        // The size has to be settled before the move, because the centring uses the box's own
        // rectangle.
        b.adjustSize();
        b.move(e->geometry().center() - b.rect().center());
    }
    const int r = b.exec();
    for (const Bouton& x : tous)
        if (r == x.qt) return x.resultat;
    // An answer that matches no entry of the table counts as a cancel.
    return mrCancel;
}

std::string BoiteDeSaisie(const std::string& titre, const std::string& invite, const std::string& defaut) {
    QInputDialog d;
    // This keeps the input a single-line QLineEdit, the type searched for below to set the length
    // limit and the selection.
    d.setOption(QInputDialog::UsePlainTextEditForTextInput, false);
    d.setWindowTitle(Q_VclDlgs(titre));
    d.setLabelText(Q_VclDlgs(invite));
    d.setTextValue(Q_VclDlgs(defaut));
    d.setOkButtonText("OK");
    d.setCancelButtonText("Annuler");
    if (auto* e = d.findChild<QLineEdit*>()) {
        e->setMaxLength(255);
        e->selectAll();
    }
    // Cancelling returns the default, so the caller cannot tell it from a validation without
    // changes.
    return d.exec() == QDialog::Accepted ? A(d.textValue()) : defaut;
}

} // namespace tvl
