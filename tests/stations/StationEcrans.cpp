// A copy of the program up to the screens of classes, groups and services, run as a real process by
// their tests: the layers' modules and the start-up creations as the program starts them, an empty
// base, and orders read one per line on standard input, each answered by one line:
//   "onglet"      opens the services tab in a window and answers the sheet's state;
//   "detacher"    clicks the sheet's detach button; "parametres" clicks its settings button;
//   "etat"        "detachee=<0|1> parametres=<0|1> fenetre=<0|1> visible=<0|1>";
//   "capture <f>" saves the window holding the sheet (its own window when detached) as a PNG;
//   "fin"         closes the base and ends, as the program does.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "people/FicheServices.h"
#include "platform/Modules.h"
#include "tables/CrochetsTables.h"

namespace {

void Dire(const std::string& ligne) {
    std::printf("%s\n", ligne.c_str());
    std::fflush(stdout);
}

std::string Etat() {
    tvl::TFicheService* f = tvl::FicheService();
    if (!f) return "aucune fiche";
    return "detachee=" + std::to_string(f->Detachee()) + " parametres=" + std::to_string(f->ParametresVisibles()) +
           " fenetre=" + std::to_string(f->isWindow()) + " visible=" + std::to_string(f->isVisible());
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("TAVELIN_SANS_SURVEILLANCE", "1", 0);
    QApplication app(argc, argv);
    tvl::InitialiserModulesDesCouches();
    tvl::ProcAfficherMessage = [](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        Dire("message: " + texte);
        return int((boutons & tvl::mbOK) ? tvl::vcl::mrOk : tvl::vcl::mrYes);
    };
    tvl::CoquilleDonnees.EstSuperviseurConnecte = [] { return true; };
    // the sheet is made at start-up, before any base
    tvl::RegistreCoquille().ExecuterCreationsDemarrage();
    tvl::CreerBaseVide();
    tvl::RegistreCoquille().InitialiserVues();

    QWidget fenetre;
    fenetre.setObjectName("FenetreStation");
    auto* l = new QVBoxLayout(&fenetre);
    l->setContentsMargins(0, 0, 0, 0);
    auto* hote = new QWidget(&fenetre);
    l->addWidget(hote);
    fenetre.resize(900, 560);
    // the main window's part: the resource sub-view shown in the host given
    tvl::CoquilleEcrans.SelectionnerVueRessource = [](int vue, QWidget* h, int32_t argument) {
        if (tvl::VueRessourceCourante != 0 && tvl::RegistreCoquille().VueRessource(tvl::VueRessourceCourante).Desactiver)
            tvl::RegistreCoquille().VueRessource(tvl::VueRessourceCourante).Desactiver();
        tvl::VueRessourceCourante = vue;
        const tvl::TVueCoquille& v = tvl::RegistreCoquille().VueRessource(vue);
        if (v.Activer) v.Activer(h, argument);
        if (v.Actualiser) v.Actualiser(argument);
    };
    tvl::CoquilleEcrans.DeselectionnerVueRessource = [] {
        const int vue = tvl::VueRessourceCourante;
        tvl::VueRessourceCourante = 0;
        if (vue != 0 && tvl::RegistreCoquille().VueRessource(vue).Desactiver) tvl::RegistreCoquille().VueRessource(vue).Desactiver();
    };

    Dire("pret");
    std::string ordre;
    while (std::getline(std::cin, ordre)) {
        QApplication::processEvents();
        tvl::TFicheService* f = tvl::FicheService();
        if (ordre == "onglet") {
            tvl::RegistreCoquille().VueOnglet(2).Activer(hote, 0);
            fenetre.show();
            QApplication::processEvents();
            Dire(Etat());
        } else if (ordre == "detacher" && f) {
            QTest::mouseClick(f->BoutonDetacher, Qt::LeftButton);
            QApplication::processEvents();
            Dire(Etat());
        } else if (ordre == "parametres" && f) {
            QTest::mouseClick(f->BoutonParametres, Qt::LeftButton);
            QApplication::processEvents();
            Dire(Etat());
        } else if (ordre == "etat") {
            Dire(Etat());
        } else if (ordre.rfind("capture ", 0) == 0 && f) {
            QWidget* w = f->isWindow() ? static_cast<QWidget*>(f) : &fenetre;
            Dire(w->grab().save(QString::fromStdString(ordre.substr(8))) ? "ok" : "echec");
        } else if (ordre == "fin") {
            break;
        } else {
            Dire("inconnu: " + ordre);
        }
    }
    if (tvl::FicheServices()) tvl::RegistreCoquille().VueOnglet(2).Desactiver();
    tvl::RegistreCoquille().FermerVues();
    tvl::FermerBase();
    tvl::FinaliserModules();
    Dire("fini");
    return 0;
}
