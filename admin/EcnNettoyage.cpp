/*
 * Asks which data to drop or keep when a base is prepared for a new year, and supplies the hooks
 * and the menu command around that question. The dialog has no result structure of its own: it
 * loads OptionsNettoyageBase when built and writes each click straight back into it.
 * OuvrirNettoyage returns only whether the user validated, and the caller finds the choices in
 * that shared structure. InitialiserNettoyage connects the dialog and the change of first date to
 * AdministrationDonnees.
 */
#include "admin/EcnNettoyage.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "admin/parameters/ReglesAnnee.h"
#include "basefile/EnteteBase.h"
#include "basefile/NettoyageBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/LiensCoquille.h"
#include "controls/VclSaisie.h"
#include "controls/RegistreCoquille.h"
#include "foundation/Calendrier.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/windows/CodePages.h"
#include "recordstore/CoquillePourDonnees.h"
#include "tables/structure/CalendrierPeriodes.h"

namespace tvl {

TFicheNettoyage* FicheNettoyage = nullptr;

namespace {

QString Q_EcnNettoyage(const std::string& s) { return win::ToQString(s); }

} // namespace

TFicheNettoyage::TFicheNettoyage(QWidget* parent) : QDialog(parent) {
    setObjectName("FicheNettoyage");
    setFixedSize(560, 452);
    // The dialog is the parent of each label and deletes it. The width of 528 leaves a margin of
    // 16 on both sides of the 560 pixels.
    auto label = [this](const char* nom, int y, int hauteur) {
        auto* l = new QLabel(this);
        l->setObjectName(nom);
        l->setWordWrap(true);
        l->setGeometry(16, y, 528, hauteur);
        return l;
    };
    L1 = label("L1", 10, 34);
    L2 = label("L2", 48, 20);
    QFont gras = L2->font();
    gras.setBold(true);
    L2->setFont(gras);
    L3 = label("L3", 72, 34);
    L4 = label("L4", 110, 20);
    DT1erJour = vcl::Child<TSaisieDate>(this, "DT1erJour");
    DT1erJour->SetDropDown(true);
    DT1erJour->setGeometry(16, 132, 140, 24);
    L5 = label("L5", 166, 20);
    // The width is computed so that boxes end at 544 whatever their indent: 520 wide from 24, 500
    // wide from 44. The deeper indent marks a box that depends on the one above it.
    auto boite = [this](const char* nom, const std::string& texte, int x, int y) {
        auto* b = new QCheckBox(Q_EcnNettoyage(texte), this);
        b->setObjectName(nom);
        b->setGeometry(x, y, 544 - x, 22);
        return b;
    };
    CBSuppressionEleve = boite("CBSuppressionEleve", TraduireCle("EcnNettoyageCBSuppressionEleve"), 24, 190);
    CBSuppressionOptionEleve = boite("CBSuppressionOptionEleve", TraduireCle("EcnNettoyageCBSuppressionOption"), 44, 214);
    CBSuppressionService = boite("CBSuppressionService", TraduireCle("EcnNettoyageCBSuppressionService"), 24, 238);
    CBSuppressionSousService = boite("CBSuppressionSousService", TraduireCle("EcnNettoyageCBSuppressionSousService"), 44, 262);
    L6 = label("L6", 290, 20);
    CBCompleterHistorique = boite("CBCompleterHistorique", TraduireCle("EcnNettoyageCBHistorique"), 24, 312);
    L7 = label("L7", 340, 34);
    L8 = label("L8", 378, 20);
    BoutonAnnuler = vcl::Child<QPushButton>(this, "BoutonAnnuler")
            .Caption(TraduireCle("EcnNettoyageBoutonAnnuler"))
            .Bounds(344, 414, 96, 28);
    BoutonValider = vcl::Child<QPushButton>(this, "BoutonValider")
            .Caption(TraduireCle("EcnNettoyageBoutonValider"))
            .Bounds(448, 414, 96, 28);
    BoutonValider->setDefault(true);

    // le jour que montre le calendrier à la validation, quel que soit le chemin qui l'y a mis
    connect(BoutonValider, &QPushButton::clicked, this, [this] {
        DT1erJourCloseUp();
        accept();
    });
    connect(BoutonAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    // The clicked signal comes from the user's action and not from setChecked, so loading the
    // boxes in FormShow does not run these handlers. For the same reason, a handler that ticks
    // another box must also write that box's option itself.
    connect(CBSuppressionEleve, &QCheckBox::clicked, this, [this] { CBSuppressionEleveClick(); });
    connect(CBSuppressionService, &QCheckBox::clicked, this, [this] { CBSuppressionServiceClick(); });
    connect(CBSuppressionOptionEleve, &QCheckBox::clicked, this,
            [this](bool coche) { OptionsNettoyageBase.SupprimerOptionsEleves = coche; });
    connect(CBSuppressionSousService, &QCheckBox::clicked, this,
            [this](bool coche) { OptionsNettoyageBase.SupprimerSousServices = coche; });
    connect(CBCompleterHistorique, &QCheckBox::clicked, this, [this](bool coche) { OptionsNettoyageBase.ArchiverMoyennes = coche; });
    // Unlike clicked, dateChanged is also emitted when code sets the date, which is why
    // DT1erJourCloseUp checks chargement_.
    connect(DT1erJour, &QDateEdit::dateChanged, this, [this] { DT1erJourCloseUp(); });
    // Called directly from the constructor, once the widgets exist and the signals are connected.
    FormShow();
}

void TFicheNettoyage::FormShow() {
    // Held for the whole loading, so that setting the date below is not taken for a choice by the
    // user.
    chargement_ = true;
    setWindowTitle(Q_EcnNettoyage(TraduireCle("EcnNettoyageReinitialiserLaBase")));
    const ParametresBase& p = ParametresBaseCourante();
    L1->setText(Q_EcnNettoyage(TraduireCle("EcnNettoyageL1")));
    L2->setText(Q_EcnNettoyage(p.NomBaseEnregistre.Texte() + " " + TraduireCle("EcnNettoyageL2") + " " + p.LibelleAnnee.Texte()));
    L3->setText(Q_EcnNettoyage(TraduireCle("EcnNettoyageL3")));
    L4->setText(Q_EcnNettoyage(TraduireCle("EcnNettoyageL4")));
    L5->setText(Q_EcnNettoyage(TraduireCle("EcnNettoyageL5")));
    L6->setText(Q_EcnNettoyage(TraduireCle("EcnNettoyageL6")));
    L7->setText(Q_EcnNettoyage(TraduireCle("EcnNettoyageL7")));
    L8->setText(Q_EcnNettoyage(TraduireCle("EcnNettoyageL8")));
    // The proposed date is recomputed from the current base at each opening, replacing an earlier
    // choice, whereas the other options keep the values they last had. The truncation removes any
    // time of day before the 365 days are added.
    OptionsNettoyageBase.PremierJour = std::trunc(p.PremierJour) + 365;
    DT1erJour->SetDate(OptionsNettoyageBase.PremierJour);
    const OptionsNettoyage& o = OptionsNettoyageBase;
    CBSuppressionEleve->setChecked(o.SupprimerEleves);
    CBSuppressionOptionEleve->setChecked(o.SupprimerOptionsEleves);
    // A dependent box can be changed only while the box above it is clear, the same rule that the
    // click handlers apply afterwards.
    CBSuppressionOptionEleve->setEnabled(!o.SupprimerEleves);
    CBSuppressionService->setChecked(o.SupprimerServices);
    CBSuppressionSousService->setChecked(o.SupprimerSousServices);
    CBSuppressionSousService->setEnabled(!o.SupprimerServices);
    CBCompleterHistorique->setChecked(o.ArchiverMoyennes);
    chargement_ = false;
}

// Deleting the pupils implies deleting their options, so the second box is ticked and locked
// together with its option. Unticking the first box only unlocks the second, which stays ticked
// until the user clears it.
void TFicheNettoyage::CBSuppressionEleveClick() {
    const bool coche = CBSuppressionEleve->isChecked();
    OptionsNettoyageBase.SupprimerEleves = coche;
    // sans élèves, plus d'options à reporter : la case reste cochée quand on la rend
    if (coche) {
        CBSuppressionOptionEleve->setChecked(true);
        OptionsNettoyageBase.SupprimerOptionsEleves = true;
    }
    CBSuppressionOptionEleve->setEnabled(!coche);
}

void TFicheNettoyage::CBSuppressionServiceClick() {
    const bool coche = CBSuppressionService->isChecked();
    OptionsNettoyageBase.SupprimerServices = coche;
    // When the dependent box is already ticked, its own click handler or the loading has kept the
    // option in step, so there is nothing to write.
    if (coche && !CBSuppressionSousService->isChecked()) {
        CBSuppressionSousService->setChecked(true);
        OptionsNettoyageBase.SupprimerSousServices = true;
    }
    CBSuppressionSousService->setEnabled(!coche);
}

// Serves both the change signal and the validation button, so the option holds the displayed day
// even if no change was signalled. Only whole days are stored.
void TFicheNettoyage::DT1erJourCloseUp() {
    if (chargement_) return;
    OptionsNettoyageBase.PremierJour = std::trunc(DT1erJour->Date());
}

bool OuvrirNettoyage() {
    if (FicheNettoyage && DesinscrireFicheOuverte(FicheNettoyage)) delete FicheNettoyage;
    FicheNettoyage = new TFicheNettoyage(QApplication::activeWindow());
    // The active window is the parent and may be destroyed during exec, taking the dialog with it.
    // The QPointer then becomes null, while the global pointer would still hold the old address;
    // it is reset below and the answer already obtained is still returned.
    QPointer<TFicheNettoyage> fiche(FicheNettoyage);
    const bool valide = fiche->exec() == QDialog::Accepted;
    if (!fiche) {
        FicheNettoyage = nullptr;
        return valide;
    }
    // The hidden form stays allocated after the answer and is released at the next opening or by
    // FinaliserNettoyage.
    InscrireFicheOuverte(fiche.data(), &FicheNettoyage);
    return valide;
}

namespace {

void ConstruireBaseAnneePrecedente() {
    const TFichier* e = EntreeCourante();
    // With no current entry the folder is empty and the file choice starts without one.
    const std::string dossier = e ? e->Repertoire() : std::string();
    const auto chemin = CoquilleDonnees.ChoisirFichier(TraduireCle("EcnNettoyageChoixBaseAnneePrecedente"), dossier,
                                                      TraduireCle("EcnZipFichiersTavelin") + " (*.TVL)|*.TVL");
    // A cancelled choice gives no path, and nothing is opened.
    if (chemin) OuvrirBase(*chemin, true);
}

} // namespace

void InitialiserNettoyage() {
    AdministrationDonnees.ConstruireDepuisAnneePrecedente = OuvrirNettoyage;
    AdministrationDonnees.ChangerPremiereDateAnnee = [](const ChangementPremiereDate& c) {
        // The structure is unpacked into positional arguments. Booleans and numbers convert into
        // each other silently in C++, so a swapped order would still compile.
        ChangerPremiereDateAnnee(c.AjusterDerniereDate, c.LibelleToujours, c.DeplacerEleves, c.PremiereDate, c.RedaterDonnees, c.Journaliser);
    };
    // sans base comme avec : la base ouverte est fermée d'abord, après la question d'usage
    RegistreCoquille().AjouterCommande({kCmdConstruireBaseAnneePrecedente, "EcnNettoyageCommande", "MenuFichier", 9, 0, -1,
                                        (1u << kNombreOnglets) - 1, [](int32_t) { ConstruireBaseAnneePrecedente(); },
                                        [] { return ModeAcces == kAccesModification; }});
}

// Les ports sont remis par les dossiers qui les déclarent.
void FinaliserNettoyage() {
    // A form no longer registered is not deleted here, but the pointer is cleared in both cases.
    if (FicheNettoyage && DesinscrireFicheOuverte(FicheNettoyage)) delete FicheNettoyage;
    FicheNettoyage = nullptr;
}

} // namespace tvl
