#include "imports/FicheMessageConstruireBaseVyx.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "imports/ChoixSourceImport.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "timetable/ImportVyx.h"

namespace tvl {

TFicheMessageConstruireBaseVyx* FicheMessageConstruireBaseVyx = nullptr;

namespace {

constexpr int kLargeurMessage = 500, kMargeMessage = 15;

struct TextesMessage {
    uint8_t Type;
    const char* Titre;
    const char* Messages[4]; // nullptr: hidden
};

// "" : shown, empty.
constexpr TextesMessage kTextesMessage[] = {
    {kImportConstruireVyx,
     "EcnMessageConstruireBaseVyxTitreFenetre",
     {"EcnMessageConstruireBaseVyxMessage1", "EcnMessageConstruireBaseVyxMessage2", "EcnMessageConstruireBaseVyxMessage3",
      "EcnMessageConstruireBaseVyxMessage4"}},
    {kImportConstruirePlanning,
     "EcnMessageConstruireBaseVyxDmTitreFenetre",
     {"EcnMessageConstruireBaseVyxDmMessage1", nullptr, "EcnMessageConstruireBaseVyxDmMessage3", "EcnMessageConstruireBaseDmMessage4"}},
    {kImportDonneesVyx,
     "EcnMessageConstruireBaseVyxImportDonneesVyx",
     {"EcnMessageConstruireBaseVyxImportDonneesVyxM1", "EcnMessageConstruireBaseVyxImportDonneesVyxM2",
      "EcnMessageConstruireBaseVyxImportDonneesVyxM3", ""}},
    {kImportDonneesPlanning,
     "EcnMessageConstruireBaseVyxDmTitreFenetrePourImport",
     {"EcnMessageConstruireBaseVyxDmMessage1PourImport", nullptr, "EcnMessageConstruireBaseVyxDmMessage3",
      "EcnMessageConstruireBaseDmMessage4"}},
};

QString TMessage(const char* cle) { return *cle ? win::ToQString(TraduireCle(cle)) : QString(); }

} // namespace

std::array<int, 4> EmpilerLabelsMessage(const std::array<int, 4>& hauteurs, const std::array<bool, 4>& visibles) {
    std::array<int, 4> hauts{};
    hauts[0] = kMargeMessage;
    for (size_t i = 1; i < 4; ++i) hauts[i] = hauts[i - 1] + (visibles[i - 1] ? hauteurs[i - 1] + 10 : 0);
    return hauts;
}

TFicheMessageConstruireBaseVyx::TFicheMessageConstruireBaseVyx(uint8_t type, QWidget* parent) : QDialog(parent), type_(type) {
    setObjectName("FicheMessageConstruireBaseVyx");
    const TextesMessage* t = nullptr;
    for (const TextesMessage& m : kTextesMessage)
        if (m.Type == type) t = &m;
    setWindowTitle(t ? TMessage(t->Titre) : QString());
    std::array<int, 4> hauteurs{};
    std::array<bool, 4> visibles{};
    for (int i = 0; i < 4; ++i) {
        QLabel* l = LabelMessage[i] = new QLabel(this);
        l->setObjectName(QString("LabelMessage%1").arg(i + 1));
        l->setWordWrap(true);
        if (i != 2) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        const char* cle = t ? t->Messages[i] : nullptr;
        visibles[size_t(i)] = cle != nullptr;
        l->setText(cle ? TMessage(cle) : QString());
        l->setVisible(cle != nullptr);
        // an empty label keeps the height of one line, as a designed label does
        hauteurs[size_t(i)] = l->text().isEmpty() ? l->fontMetrics().height() : l->heightForWidth(kLargeurMessage);
    }
    const std::array<int, 4> hauts = EmpilerLabelsMessage(hauteurs, visibles);
    for (size_t i = 0; i < 4; ++i) LabelMessage[i]->setGeometry(kMargeMessage, hauts[i], kLargeurMessage, hauteurs[i]);
    const int bas = hauts[3] + (visibles[3] ? hauteurs[3] : 0) + 20;
    BtnAnnulerFermer = new QPushButton(TMessage("TvlConstAnnuler"), this);
    BtnAnnulerFermer->setObjectName("BtnAnnulerFermer");
    BtnValiderConstruire = new QPushButton(TMessage("EcnMessageConstruireBaseVyxConstruire"), this);
    BtnValiderConstruire->setObjectName("BtnValiderConstruire");
    BtnValiderConstruire->setDefault(true);
    const int largeur = kLargeurMessage + 2 * kMargeMessage;
    BtnAnnulerFermer->setGeometry(largeur - kMargeMessage - 110, bas, 110, 28);
    BtnValiderConstruire->setGeometry(largeur - kMargeMessage - 230, bas, 110, 28);
    setFixedSize(largeur, bas + 28 + kMargeMessage);
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    QObject::connect(BtnAnnulerFermer, &QPushButton::clicked, this, [this] { done(2); });
    QObject::connect(BtnValiderConstruire, &QPushButton::clicked, this, [this] { done(1); });
}

void OuvrirMessageConstruireBaseVyx(uint8_t type, QWidget* parent) {
    ImportVyx().TypeImport = type;
    if (FicheMessageConstruireBaseVyx && DesinscrireFicheOuverte(FicheMessageConstruireBaseVyx)) delete FicheMessageConstruireBaseVyx;
    FicheMessageConstruireBaseVyx = new TFicheMessageConstruireBaseVyx(type, parent);
    QPointer<TFicheMessageConstruireBaseVyx> fiche(FicheMessageConstruireBaseVyx);
    const int resultat = fiche->exec();
    if (!fiche) {
        FicheMessageConstruireBaseVyx = nullptr;
        ImportVyx().TypeImport = kImportAucun;
        return;
    }
    InscrireFicheOuverte(fiche.data(), &FicheMessageConstruireBaseVyx);
    // the chooser works in the kind already set
    if (resultat == 1) OuvrirChoixSourceImport(ImportVyx().TypeImport, parent);
    else ImportVyx().TypeImport = kImportAucun;
}

void InitialiserMessageConstruireBaseVyx() {
    TRegistreCoquille& r = RegistreCoquille();
    const auto importeur = [] { return BaseChargee() && AdministrationEcrans.EstAdministrateurEnModification(); };
    // a build needs no open base: a new school starts from the product's folder
    const auto constructeur = [] { return AdministrationEcrans.EstAdministrateurEnModification(); };
    struct CommandeMessage {
        const char* Id;
        const char* Libelle;
        uint8_t Type;
    };
    static constexpr CommandeMessage kCommandes[] = {
        {"CmdConstruireBaseVYX", "ImpCmdConstruireBaseVyx", kImportConstruireVyx},
        {"CmdConstruireBaseDm", "ImpCmdConstruireBaseDm", kImportConstruirePlanning},
        {"CmdImporterDonneesVyx", "ImpCmdImporterDonneesVyx", kImportDonneesVyx},
        {"CmdImporterDonneesDm", "ImpCmdImporterDonneesDm", kImportDonneesPlanning},
    };
    int32_t ordre = 70;
    for (const CommandeMessage& c : kCommandes) {
        const uint8_t type = c.Type;
        const bool construction = EstConstructionBase(type);
        // without a base the exchanges menu stays hidden: the construction assistant runs the builds;
        // the timetable product's build goes straight to the chooser, the others show their notice
        r.AjouterCommande({c.Id, c.Libelle, kMenuEchanges, ordre++, 0, -1, 0,
                           [type](int32_t) {
                               if (type == kImportConstruireVyx) OuvrirChoixSourceImport(type, QApplication::activeWindow());
                               else OuvrirMessageConstruireBaseVyx(type, QApplication::activeWindow());
                           },
                           construction ? std::function<bool()>(constructeur) : std::function<bool()>(importeur)});
    }
}

void FinaliserMessageConstruireBaseVyx() {
    if (FicheMessageConstruireBaseVyx && DesinscrireFicheOuverte(FicheMessageConstruireBaseVyx)) delete FicheMessageConstruireBaseVyx;
    FicheMessageConstruireBaseVyx = nullptr;
}

} // namespace tvl
