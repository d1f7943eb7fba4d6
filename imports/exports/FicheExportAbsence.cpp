/*
 * Shows the modal dialog that picks a folder and runs one dBase export into it, and registers the
 * four menu commands that open it. Each command passes its mode to OuvrirExportVieScolaire; the
 * mode then selects the title, the file label, the waiting text and, through
 * ExporterVieScolaireDBase, what is exported. The edit box is the one holder of the folder: the
 * tree writes into it and follows it, and the export reads it there. A closed dialog stays
 * allocated until the next opening frees it.
 */
#include "imports/exports/FicheExportAbsence.h"

#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "imports/exports/ExportVieScolaireDBase.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"

namespace tvl {

namespace {

// Null until the first opening, then the last dialog shown, even once closed. Its own address is
// given to InscrireFicheOuverte, so it has to be a variable that outlives the calls.
TFicheExportAbsence* FicheExportAbsence = nullptr;

QString TexteFicheExportAbsence(const char* cle) { return win::ToQString(TraduireCle(cle)); }

} // namespace

TFicheExportAbsence::TFicheExportAbsence(uint8_t mode, QWidget* parent) : QDialog(parent), mode_(mode) {
    setObjectName("FicheExportAbsence");
    setWindowTitle(TexteFicheExportAbsence(mode == kExportAppreciationsDBase      ? "EcnExportAbsenceTitreFiche2"
                                           : mode == kExportCahiersDeTextesDBase ? "EcnExportCahiersDeTextesTitreFiche2"
                                                                                 : "EcnExportAbsenceTitreFiche"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(TexteFicheExportAbsence("EcnExportAbsenceDossier"), this));
    EditDossier = new QLineEdit(QDir::homePath(), this);
    EditDossier->setObjectName("EditDossier");
    l->addWidget(EditDossier);
    modele_ = new QFileSystemModel(this);
    modele_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    modele_->setRootPath(QDir::rootPath());
    DirectoryListBoxRepertoires = new QTreeView(this);
    DirectoryListBoxRepertoires->setObjectName("DirectoryListBoxRepertoires");
    DirectoryListBoxRepertoires->setModel(modele_);
    for (int c = 1; c < modele_->columnCount(); ++c) DirectoryListBoxRepertoires->hideColumn(c);
    DirectoryListBoxRepertoires->setHeaderHidden(true);
    // Set by hand because the edit box received its text before its textChanged handler was
    // connected.
    DirectoryListBoxRepertoires->setCurrentIndex(modele_->index(QDir::homePath()));
    // the folder chosen is the one given to the writers; the process's current folder stays
    connect(DirectoryListBoxRepertoires, &QTreeView::clicked, this,
            [this](const QModelIndex& i) { EditDossier->setText(modele_->filePath(i)); });
    // A path that does not exist, such as one half typed, leaves the tree where it is. Moving the
    // current index does not emit clicked, so the two handlers do not call each other in a loop.
    connect(EditDossier, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!QDir(t).exists()) return;
        const QModelIndex i = modele_->index(t);
        DirectoryListBoxRepertoires->setCurrentIndex(i);
        DirectoryListBoxRepertoires->scrollTo(i);
    });
    l->addWidget(DirectoryListBoxRepertoires, 1);
    LabelInfos = new QLabel(this);
    LabelInfos->setObjectName("LabelInfos");
    // modes 0 and 2 write fixed names: no file label
    LabelInfos->setText(TexteFicheExportAbsence("EcnExportAbsenceFichierAppreciations"));
    LabelInfos->setVisible(mode == kExportAppreciationsDBase || mode == kExportCahiersDeTextesDBase);
    l->addWidget(LabelInfos);
    auto* b = new QHBoxLayout;
    b->addStretch(1);
    BoutonCharger = new QPushButton(TexteFicheExportAbsence("EcnExportAbsenceExporter"), this);
    BoutonCharger->setObjectName("BoutonCharger");
    BoutonCharger->setDefault(true);
    BtnAnnuler = new QPushButton(TexteFicheExportAbsence("EcnExportAbsenceAnnuler"), this);
    BtnAnnuler->setObjectName("BtnAnnuler");
    b->addWidget(BoutonCharger);
    b->addWidget(BtnAnnuler);
    l->addLayout(b);
    // One run closes the dialog whatever its result; the message shown by ExporterVersDBase is
    // what tells the user of a failure.
    connect(BoutonCharger, &QPushButton::clicked, this, [this] {
        ExporterVersDBase();
        accept();
    });
    connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    resize(460, 420);
}

std::string TFicheExportAbsence::Dossier() const { return win::FromQString(EditDossier->text()); }

void TFicheExportAbsence::ExporterVersDBase() {
    BilanExportVieScolaire bilan;
    const std::string dossier = Dossier();
    const char* attente = mode_ == kExportAppreciationsDBase      ? "EcnMenusExportAppreciationsElevesEnCours"
                          : mode_ == kExportCahiersDeTextesDBase ? "EcnMenusExportCahiersDeTextesEnCours"
                                                                 : "EcnMenusExportAbsRetEnCours";
    // The lambda fills bilan by reference, so the outcome can be read below only because the
    // export has run by the time this call returns.
    PatienterPendantProcedure(TraduireCle(attente), [&] { bilan = ExporterVieScolaireDBase(mode_, dossier); });
    AfficherMessage(true, bilan.Message, "", bilan.Reussi ? gmInformation : gmAlerte, mbOK);
}

void OuvrirExportVieScolaire(uint8_t mode, QWidget* parent) {
    // The null test comes first, so nothing is unregistered before a first opening; the old dialog
    // is deleted only when the unregistering call returns true.
    if (FicheExportAbsence && DesinscrireFicheOuverte(FicheExportAbsence)) delete FicheExportAbsence;
    FicheExportAbsence = new TFicheExportAbsence(mode, parent);
    // exec runs an event loop in which the dialog can be destroyed, for example along with its
    // parent. The QPointer then becomes null, whereas the plain pointer would keep a dead address.
    QPointer<TFicheExportAbsence> fiche(FicheExportAbsence);
    fiche->exec();
    if (!fiche) {
        FicheExportAbsence = nullptr;
        return;
    }
    InscrireFicheOuverte(fiche.data(), &FicheExportAbsence);
}

// The conditions are lambdas, so they are evaluated when called and follow the base and the user
// of that moment. BaseChargee comes first: the rights are not consulted without a loaded base.
void InitialiserFicheExportAbsence() {
    TRegistreCoquille& r = RegistreCoquille();
    // school-life data leave the base only for an administrator who may see every absence
    auto permis = [] {
        return BaseChargee() && AdministrationEcrans.EstAdministrateurEnModification() && AdministrationEcrans.AutoriseAccesToutesAbsences();
    };
    r.AjouterCommande({"CmdExporterVieScolaireDBase", "EcnCmdExporterVieScolaireDBase", kMenuEchanges, 73, 0, -1, 0,
                       [](int32_t) { OuvrirExportVieScolaire(kExportVieScolaireModule, QApplication::activeWindow()); }, permis});
    r.AjouterCommande({"CmdExporterAbsencesNonRegleesDBase", "EcnCmdExporterAbsencesNonRegleesDBase", kMenuEchanges, 73, 0, -1, 0,
                       [](int32_t) { OuvrirExportVieScolaire(kExportAbsencesNonReglees, QApplication::activeWindow()); }, permis});
    // Appreciations and cahiers de textes are not absence data, so the right to see every absence
    // is not asked for here.
    auto administrateur = [] { return BaseChargee() && AdministrationEcrans.EstAdministrateurEnModification(); };
    r.AjouterCommande({"CmdExporterAppreciationsDBase", "EcnCmdExporterAppreciationsDBase", kMenuEchanges, 73, 0, -1, 0,
                       [](int32_t) { OuvrirExportVieScolaire(kExportAppreciationsDBase, QApplication::activeWindow()); }, administrateur});
    r.AjouterCommande({"CmdExporterCahiersDeTextesDBase", "EcnCmdExporterCahiersDeTextesDBase", kMenuEchanges, 73, 0, -1, 0,
                       [](int32_t) { OuvrirExportVieScolaire(kExportCahiersDeTextesDBase, QApplication::activeWindow()); }, administrateur});
}

void FinaliserFicheExportAbsence() {}

} // namespace tvl
