/*
 * Builds two modal windows for taking data from another base and registers menu commands that
 * start such imports. In the first, the user picks a source path and ticks groups of reference
 * data; each tick edits the shared set TablesSelectionneesImport, which is emptied once the import
 * has run or the window closes. The second shows the figures of a previous-year base and returns a
 * yes or no. A closed window stays in the register of open forms until the same kind is opened
 * again or the module is finalised. InitialiserImportDonnees has to run first, because it fills
 * the hooks through which the data layer reaches these windows.
 */
#include "dialogs/ImportDonnees.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <memory>

#include "basefile/OuvertureBase.h"
#include "controls/LiensCoquille.h"
#include "controls/ParametresSession.h"
#include "controls/RegistreCoquille.h"
#include "controls/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "tables/DialoguesPourDonnees.h"

namespace tvl {

// Kept outside the window, so a new window can start browsing in the folder of the previous
// source.
std::string NomBaseImport;

namespace {

QString T_ImportDonnees(const char* cle) { return win::ToQString(TraduireCle(cle)); }

// Centres on the whole primary screen, not on the parent window. The size must be final by then,
// which is why both constructors call this last: on a 1920-pixel-wide screen a window 441 wide
// goes to x = 959 - 220 = 739.
void Centrer(QWidget* w) {
    if (QScreen* s = QApplication::primaryScreen()) w->move(s->geometry().center() - w->rect().center());
}

// Default file picker, used by the import window and by the data layer's hook. A cancelled dialog
// gives nullopt, so a path returned from here is not empty.
std::optional<std::string> ChoisirBase(const std::string& titre, const std::string& dossier) {
    // The three spellings of the extension serve file systems where names are matched by case; a
    // file ending in .tVL there needs the second filter.
    const QString filtre = T_ImportDonnees("EcnImportDonneesD1AutreBaseFiltreBases") + " (*.TVL *.tvl *.Tvl);;" + T_ImportDonnees("EcnImportDonneesD1AutreBaseTousFichiers") + " (*)";
    // Qt's own dialog is used instead of the system one, and ReadOnly keeps the user from renaming
    // or deleting files while browsing.
    const QString chemin = QFileDialog::getOpenFileName(QApplication::activeWindow(), win::ToQString(titre), win::ToQString(dossier), filtre, nullptr,
                                                        QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
    if (chemin.isEmpty()) return std::nullopt;
    return win::FromQString(chemin);
}

std::string Dossier(const std::string& chemin) { return DossierDe(chemin); }

// Condition handed to every command registered below: a base is loaded and it was not opened for
// consultation.
bool BaseEnModification() { return BaseChargee() && ModeAcces != kAccesConsultation; }

// La dernière fenêtre de chaque genre, gardée dans le registre des fiches ouvertes après sa fermeture.
TFicheImportDonnees* FicheImport = nullptr;
TFicheTransfertHistorique* FicheTransfert = nullptr;

// Deletes the window only if the register still held it, so one already taken out of the register
// is not deleted here. The pointer is null afterwards in both cases, and a second call does
// nothing.
template <class F> void Liberer(F*& fiche) {
    if (fiche && DesinscrireFicheOuverte(fiche)) delete fiche;
    fiche = nullptr;
}

} // namespace

// ---------------------------------------------------------------- fenêtre d'import

TFicheImportDonnees::TFicheImportDonnees(QWidget* parent) : QDialog(parent) {
    setObjectName("FicheImportDonnees");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(T_ImportDonnees("EcnImportDonneesD1AutreBaseBaseTitre"));
    // Set here because ChoisirBase is local to this file; Importer, by contrast, gets its default
    // in the class.
    ChoisirFichier = ChoisirBase;
    const int largeur = 441;
    QFont gras("Arial");
    gras.setPixelSize(13);
    gras.setBold(true);
    QFont normal("Arial");
    normal.setPixelSize(13);

    GroupBoxFichier = vcl::Child<QGroupBox>(this, "GroupBoxFichier")
            .Caption(TraduireCle("EcnImportDonneesD1AutreBaseBaseContenant"));
    GroupBoxFichier->setFont(gras);
    GroupBoxFichier->setGeometry(0, 0, largeur, 71);
    LabelNomFichier = vcl::Child<QLabel>(GroupBoxFichier, "LabelNomFichier")
            .Caption(TraduireCle("EcnImportDonneesD1AutreBaseNomFichier"));
    LabelNomFichier->setFont(normal);
    LabelNomFichier->setWordWrap(true);
    LabelNomFichier->setStyleSheet("color: #008080;");
    LabelNomFichier->setGeometry(8, 18, largeur - 110, 48);
    BtnParcourir = vcl::Child<QPushButton>(GroupBoxFichier, "BtnParcourir").Text(win::ToQString("Parcourir ..."));
    BtnParcourir->setFont(normal);
    BtnParcourir->setGeometry(largeur - 96, 28, 88, 25);

    GroupBoxDonnees = vcl::Child<QGroupBox>(this, "GroupBoxDonnees").Caption(TraduireCle("EcnImportDonneesD1AutreBaseDonnees"));
    GroupBoxDonnees->setFont(gras);
    // One row per check box: the member to fill, the object name, the caption key and the group of
    // tables it stands for. The heights below are computed from the loop, so a new row enlarges
    // the group box and the window by itself.
    const struct {
        QCheckBox** Case;
        const char* Nom;
        const char* Cle;
        GroupeImport Groupe;
    } cases[] = {
        {&CBOrientation, "CBOrientation", "EcnImportDonneesD1AutreBaseOrientation", GroupeImport::Orientation},
        {&CBBulletin, "CBBulletin", "EcnImportDonneesD1AutreBaseBulletin", GroupeImport::Bulletin},
        {&CBMotifAbsence, "CBMotifAbsence", "EcnImportDonneesD1AutreBaseMotifAbsence", GroupeImport::MotifAbsence},
        {&CBAppreciations, "CBAppreciations", "EcnImportDonneesD1AutreBaseAppreciations", GroupeImport::Appreciations},
        {&CBMotifPunitionSanctionVS, "CBMotifPunitionSanctionVS", "EcnImportDonneesD1AutreBaseMotifPunitionSanctionVS",
         GroupeImport::MotifPunitionSanction},
        {&CBInternetAliment, "CBInternetAliment", "EcnImportDonneesD1AutreBaseInternetAliment", GroupeImport::InternetAliment},
        {&CBSMSType, "CBSMSType", "EcnImportDonneesD1AutreBaseSMSType", GroupeImport::SMSType},
    };
    // le groupe des données aussi haut que ses cases
    int hauteur = 40;
    // Each box takes 17 + 3 = 20 pixels. The seven boxes start at 22, 42 and so on to 142, hauteur
    // grows from 40 to 180, and the window ends up 71 + 180 + 41 + 30 = 322 pixels high.
    int y = 22;
    for (const auto& c : cases) {
        QCheckBox* cb = *c.Case = new QCheckBox(T_ImportDonnees(c.Cle), GroupBoxDonnees);
        cb->setObjectName(c.Nom);
        cb->setFont(normal);
        cb->setGeometry(16, y, largeur - 32, 17);
        // Copied so that the lambda holds its own value: cases is a local array and is gone once
        // the constructor returns.
        const GroupeImport groupe = c.Groupe;
        // clicked answers the user alone; a setChecked made by code would not change the selection
        // of tables.
        connect(cb, &QCheckBox::clicked, this, [this, cb, groupe] { Cocher(cb, groupe); });
        y += 17 + 3;
        hauteur += 17 + 3;
    }
    GroupBoxDonnees->setGeometry(0, 71, largeur, hauteur);

    PanelBoutons = vcl::Child<QWidget>(this, "PanelBoutons").Bounds(0, 71 + hauteur, largeur, 41);
    BtnAnnuler = vcl::Child<QPushButton>(PanelBoutons, "BtnAnnuler")
            .Text(win::ToQString("Annuler"))
            .Bounds(largeur - 2 * 88 - 16, 8, 88, 25);
    BtnValider = vcl::Child<QPushButton>(PanelBoutons, "BtnValider")
            .Text(win::ToQString("Valider"))
            .Bounds(largeur - 88 - 8, 8, 88, 25);
    // A new window starts with no usable choice even if NomBaseImport still holds an earlier path;
    // BtnParcourirClick enables the button once a file is picked.
    BtnValider->setEnabled(false);
    setFixedSize(largeur, 71 + hauteur + 41 + 30);

    connect(BtnParcourir, &QPushButton::clicked, this, [this] { BtnParcourirClick(); });
    connect(BtnValider, &QPushButton::clicked, this, [this] { BtnValiderClick(); });
    connect(BtnAnnuler, &QPushButton::clicked, this, [this] { BtnAnnulerClick(); });
    Centrer(this);
}

TFicheImportDonnees::~TFicheImportDonnees() = default;

// The selection is a set of tables, not of boxes: ticking unites the group's tables with it and
// unticking subtracts them.
void TFicheImportDonnees::Cocher(QCheckBox* c, GroupeImport groupe) {
    if (c->isChecked())
        TablesSelectionneesImport.Unir(TablesDuGroupe(groupe));
    else
        TablesSelectionneesImport.Soustraire(TablesDuGroupe(groupe));
}

// Looks for a starting folder in three places, stopping at the first that is not empty: the folder
// of the last source, the folder remembered in the session parameters, then the folder of the
// current base.
void TFicheImportDonnees::BtnParcourirClick() {
    std::string dossier = NomBaseImport.empty() ? std::string() : Dossier(NomBaseImport);
    // The key must stay identical, inner space included, to the one written after a choice, or the
    // remembered folder is not found.
    if (dossier.empty()) dossier = LireParametreSession("Base d 'import");
    if (dossier.empty())
        if (const TFichier* e = EntreeCourante()) dossier = e->Repertoire();
    const auto chemin = ChoisirFichier(TraduireCle("EcnImportDonneesD1AutreBaseFichierAImporter"), dossier);
    // Cancelling leaves the earlier choice, its label and the state of Valider as they were.
    if (!chemin) return;
    // An empty path is not a cancellation: it withdraws the choice. ChoisirBase cannot return one,
    // but another function placed in ChoisirFichier can.
    if (chemin->empty()) {
        BtnValider->setEnabled(false);
        LabelNomFichier->setText(T_ImportDonnees("EcnImportDonneesD1AutreBaseNomFichier"));
        return;
    }
    BtnValider->setEnabled(true);
    NomBaseImport = *chemin;
    EcrireParametreSession("Base d 'import", Dossier(*chemin) + "/");
    LabelNomFichier->setText(T_ImportDonnees("EcnImportDonneesD1AutreBaseNomFichier") + win::ToQString(*chemin));
}

// Runs the import inside the click, while the window is still open; the window closes after
// Importer has returned.
void TFicheImportDonnees::BtnValiderClick() {
    Importer(NomBaseImport);
    // Emptied after the import and not before, since the ticked tables tell the import what to
    // take.
    TablesSelectionneesImport.Vider();
    accept();
}

void TFicheImportDonnees::BtnAnnulerClick() {
    TablesSelectionneesImport.Vider();
    reject();
}

// QDialog sends accept, reject, Escape and the close box through done, so emptying the set here
// also covers the closings that no button handler sees.
void TFicheImportDonnees::done(int resultat) {
    TablesSelectionneesImport.Vider();
    QDialog::done(resultat);
}

int OuvrirImportDonnees() {
    Liberer(FicheImport);
    FicheImport = new TFicheImportDonnees(QApplication::activeWindow());
    const int resultat = FicheImport->exec();
    // Registered once exec has returned. The closed window stays allocated until Liberer frees it,
    // at the next opening or in FinaliserImportDonnees.
    InscrireFicheOuverte(FicheImport, &FicheImport);
    return resultat;
}

// ---------------------------------------------------------------- moyennes de l'année précédente

TFicheTransfertHistorique::TFicheTransfertHistorique(const TypeRubriquesInfos& infos, QWidget* parent) : QDialog(parent) {
    setObjectName("FicheTransfertHistorique");
    setWindowTitle(T_ImportDonnees("EcnTransfertHistoriqueTitre"));
    setFixedSize(428, 286);
    QFont police("Arial");
    police.setPixelSize(13);
    setFont(police);
    QFont gras("Arial");
    gras.setPixelSize(15);
    gras.setBold(true);

    PanelChoixFichier = vcl::Child<QWidget>(this, "PanelChoixFichier").Bounds(0, 0, 428, 286);
    PanelTitrePrincipal = vcl::Child<QWidget>(PanelChoixFichier, "PanelTitrePrincipal").Bounds(0, 0, 428, 24);
    PanelTitrePrincipal->setAutoFillBackground(true);
    PanelTitrePrincipal->setStyleSheet("background: white;");
    LabelPrincipal = vcl::Child<QLabel>(PanelTitrePrincipal, "LabelPrincipal")
            .Caption(TraduireCle("EcnTransfertHistoriqueImportation"));
    LabelPrincipal->setFont(gras);
    LabelPrincipal->adjustSize();
    LabelPrincipal->move(6, 3);
    LabelAnnee = vcl::Child<QLabel>(PanelTitrePrincipal, "LabelAnnee").Text(win::ToQString(infos.AnneeScolaire));
    LabelAnnee->setFont(gras);
    LabelAnnee->setStyleSheet("color: red; background: white;");
    LabelAnnee->adjustSize();
    // The year follows the title, whose width depends on the translation; adjustSize must
    // therefore have run on LabelPrincipal before its width is read.
    LabelAnnee->move(LabelPrincipal->x() + LabelPrincipal->width() + 6, 3);

    PanelSeparateur = vcl::Child<QLabel>(PanelChoixFichier, "PanelSeparateur")
            .Caption(TraduireCle("EcnTransfertHistoriqueCaracteristiques"));
    QFont separateur = police;
    separateur.setBold(true);
    PanelSeparateur->setFont(separateur);
    PanelSeparateur->setAlignment(Qt::AlignCenter);
    PanelSeparateur->setGeometry(0, 24, 428, 41);

    PanelListe = vcl::Child<QWidget>(PanelChoixFichier, "PanelListe").Bounds(0, 65, 428, 184);
    // Seven rows of 25 pixels take 175 of the 184 available, and both scroll bars are off: an
    // eighth row would reach 200 and be cut.
    ListeInfos = new QTableWidget(7, 2, PanelListe);
    ListeInfos->setObjectName("ListeInfos");
    ListeInfos->setGeometry(0, 0, 428, 184);
    ListeInfos->horizontalHeader()->hide();
    ListeInfos->verticalHeader()->hide();
    ListeInfos->setColumnWidth(0, 190);
    ListeInfos->setColumnWidth(1, 230);
    ListeInfos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListeInfos->setSelectionMode(QAbstractItemView::NoSelection);
    ListeInfos->setFocusPolicy(Qt::NoFocus);
    ListeInfos->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListeInfos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A zero count is shown as a word, passed in by the caller to agree with the gender of the
    // label: 0 levels gives Aucun, 0 marks gives Aucune, and 12 gives 12.
    auto nombre = [](int32_t n, const char* aucun) { return n == 0 ? std::string(aucun) : std::to_string(n); };
    const std::pair<const char*, std::string> lignes[7] = {
        {"EcnTransfertHistoriqueNomBase", infos.NomBase},
        {"EcnTransfertHistoriqueEtablissement", infos.Etablissement},
        {"EcnTransfertHistoriqueAnneeScolaire", infos.AnneeScolaire},
        {"EcnTransfertHistoriqueNombreNiveaux", nombre(infos.NombreNiveaux, "Aucun")},
        {"EcnTransfertHistoriqueNombreNotes", nombre(infos.NombreNotes, "Aucune")},
        {"EcnTransfertHistoriqueAppreciationsBrevet", nombre(infos.NombreAppreciationsBrevet, "Aucune")},
        {"EcnTransfertHistoriqueAutresAnnees", infos.AutresAnnees.empty() ? std::string("Aucune") : infos.AutresAnnees},
    };
    QFont grasListe = ListeInfos->font();
    grasListe.setBold(true);
    for (int i = 0; i < 7; ++i) {
        auto* libelle = new QTableWidgetItem(T_ImportDonnees(lignes[i].first));
        libelle->setFont(grasListe);
        libelle->setBackground(QApplication::palette().color(QPalette::Button));
        ListeInfos->setItem(i, 0, libelle);
        ListeInfos->setItem(i, 1, new QTableWidgetItem(win::ToQString(lignes[i].second)));
        ListeInfos->setRowHeight(i, 25);
    }

    BtnValider = vcl::Child<QPushButton>(PanelChoixFichier, "BtnValider")
            .Text(win::ToQString("Valider"))
            .Bounds(428 - 2 * 88 - 16, 254, 88, 25);
    BtnAnnuler = vcl::Child<QPushButton>(PanelChoixFichier, "BtnAnnuler")
            .Text(win::ToQString("Annuler"))
            .Bounds(428 - 88 - 8, 254, 88, 25);
    connect(BtnValider, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    Centrer(this);
}

void TFicheTransfertHistorique::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // With the focus on Valider, Enter accepts the transfer at once; the table beside it takes no
    // focus.
    BtnValider->setFocus();
}

// True for Valider alone: Annuler, Escape and the close box all give false.
bool ConfirmerTransfertHistorique(const TypeRubriquesInfos& infos) {
    Liberer(FicheTransfert);
    FicheTransfert = new TFicheTransfertHistorique(infos, QApplication::activeWindow());
    const bool valide = FicheTransfert->exec() == QDialog::Accepted;
    InscrireFicheOuverte(FicheTransfert, &FicheTransfert);
    return valide;
}

// ---------------------------------------------------------------- commandes

void InscrireCommandeRecupererCahiers() {
    RegistreCoquille().AjouterCommande({"CmdDebugRecupCDT", "FenCmdDebugRecupCDT",
                                        kMenuDebogage, 1, 0, -1, 0, [](int32_t) { RecupererCahiersDeTexte(); }, BaseEnModification});
}

void InscrireCommandeRecupererPunitionsSanctions() {
    RegistreCoquille().AjouterCommande({"CmdDebugRecupPunitionSanction", "FenCmdDebugRecupPunitionSanction", kMenuDebogage, 2, 0, -1,
                                        0, [](int32_t) { RecupererPunitionsSanctions(); }, BaseEnModification});
}

void InscrireCommandeImporterAnneePrecedente() {
    // InitialiserImportDonnees registers the two other recovery commands but not this one, which
    // needs a call of its own.
    RegistreCoquille().AjouterCommande({"CmdImporterAnneePrecedente", "FenCmdImporterAnneePrecedente", "MenuFichier",
                                        24, 0, -1, 0, [](int32_t) { ImporterMoyennesAnneePrecedente(); }, BaseEnModification});
}

void InitialiserImportDonnees() {
    DialoguesDonnees.ChoisirFichierBase = ChoisirBase;
    DialoguesDonnees.ConfirmerTransfertHistorique = ConfirmerTransfertHistorique;
    // The lambda fixes the two arguments, because the hook takes none.
    DialoguesDonnees.ActualiserVueCourante = [] { ActualiserVueCourante(false, 0); };
    RegistreCoquille().AjouterCommande({"CmdImporterDesDonnes", "FenCmdImporterDesDonnes", "MenuFichier", 23, 0, -1, 0, [](int32_t) { OuvrirImportDonnees(); }, BaseEnModification});
    InscrireCommandeRecupererPunitionsSanctions();
    InscrireCommandeRecupererCahiers();
}

// Works even if neither window was ever opened, since Liberer accepts a null pointer.
void FinaliserImportDonnees() {
    Liberer(FicheImport);
    Liberer(FicheTransfert);
}

} // namespace tvl
