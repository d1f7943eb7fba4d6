// The program (every module of build/tavelin) with one module more that plays the user, for the
// new year's base built while its averages are archived: the base on the command line, the login
// window answered with TAVELIN_ESSAI_CONNEXION ("LOGIN:MOT DE PASSE"). Orders on standard input:
//   "nouvelle-annee <last year's base> <new base's path> <n>" clicks File > build from last year's
//   base, the file chosen being the first path (the open base) and the new base's name the second; the cleaning dialog gets its
//   averages box ticked and is validated with the mouse. With n > 0, once the archive has made n
//   history records the station says "milieu <n>" and stops right there, inside the archive, for
//   the parent to kill it; with 0 it says "construite <file name> <history group records>" at the end.
//   "fin" ends the loop.
// Other lines: "pret" once the loop runs, "message: <text>" for each message (answered OK),
// "ECHEC <why>" on a fault.
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "ConnexionEssai.h"
#include "admin/EcnNettoyage.h"
#include "app/ApplicationTavelin.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "platform/vcl/Forms.h"
#include "recordstore/CoquillePourDonnees.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/UniteTable.h"
#include "tables/notes/TvlHistorique.h"

namespace {

void DireArchivage(const std::string& ligne) {
    std::printf("%s\n", ligne.c_str());
    std::fflush(stdout);
}

uint32_t arretArchivage = 0, creesArchivage = 0;

// The cleaning dialog, when it shows: its averages box ticked, then validated.
void RepondreAuNettoyage() {
    auto* minuterie = new QTimer(QCoreApplication::instance());
    QObject::connect(minuterie, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = dynamic_cast<tvl::TFicheNettoyage*>(w);
            if (!d || !d->isVisible() || d->property("essaiRepondu").toBool()) continue;
            d->setProperty("essaiRepondu", true);
            if (!d->CBCompleterHistorique->isChecked())
                QTest::mouseClick(d->CBCompleterHistorique, Qt::LeftButton, {}, QPoint(8, d->CBCompleterHistorique->height() / 2));
            if (!d->CBCompleterHistorique->isChecked()) DireArchivage("ECHEC la case des moyennes ne se coche pas");
            QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
        }
    });
    minuterie->start(50);
}

uint32_t GroupesHistorique() {
    uint32_t n = 0;
    tvl::ParcourirNumeros(tvl::UniteHistoriques().Table(), [&] {
        n += tvl::HistoriqueCourant().EstGroupe ? 1 : 0;
        return false;
    });
    return n;
}

void NouvelleAnnee(const std::string& source, const std::string& cible, uint32_t arret, int essais) {
    // the command line's base may still be opening
    if ((QApplication::activeModalWidget() || !tvl::BaseChargee()) && essais < 400) {
        QTimer::singleShot(50, [source, cible, arret, essais] { NouvelleAnnee(source, cible, arret, essais + 1); });
        return;
    }
    if (!tvl::BaseChargee()) return DireArchivage("ECHEC pas de base ouverte");
    tvl::CoquilleDonnees.ChoisirFichier = [source](const std::string&, const std::string&, const std::string&) {
        return std::optional<std::string>(source);
    };
    tvl::CoquilleDonnees.ChoisirFichierEnregistrement = [cible](const std::string&, const std::string&, const std::string&) {
        return std::optional<std::string>(cible);
    };
    arretArchivage = arret;
    creesArchivage = 0;
    tvl::TFicheMenus* menus = tvl::FicheMenus();
    QMenu* fichier = menus ? menus->Menu("MenuFichier") : nullptr;
    QAction* action = menus ? menus->Action(tvl::kCmdConstruireBaseAnneePrecedente) : nullptr;
    if (!fichier || !action) return DireArchivage("ECHEC sans menu");
    QMenuBar* barre = menus->BarreMenus;
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(fichier->menuAction()).center());
    if (!fichier->isVisible()) return DireArchivage("ECHEC menu ferme");
    if (!action->isVisible() || !action->isEnabled()) return DireArchivage("ECHEC commande indisponible");
    QTest::mouseClick(fichier, Qt::LeftButton, {}, fichier->actionGeometry(action).center());
    QApplication::processEvents();
    const tvl::TFichier* e = tvl::BaseChargee() ? tvl::EntreeCourante() : nullptr;
    DireArchivage("construite " + (e ? e->NomFichier() : std::string("-")) + " " + std::to_string(GroupesHistorique()));
}

void OrdreArchivage(const std::string& ordre) {
    std::istringstream lu(ordre);
    std::string mot;
    lu >> mot;
    if (mot == "nouvelle-annee") {
        std::string source, cible;
        uint32_t arret = 0;
        lu >> source >> cible >> arret;
        QTimer::singleShot(0, [source, cible, arret] { NouvelleAnnee(source, cible, arret, 0); });
    }
    if (mot == "fin") tvl::vcl::Application().Terminate();
}

void InitialiserStationArchivage() {
    essai_station::RepondreALaConnexion(DireArchivage);
    RepondreAuNettoyage();
    tvl::ProcAfficherMessage = [](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        std::string ligne = texte;
        for (char& c : ligne)
            if (c == '\n') c = ' ';
        DireArchivage("message: " + ligne);
        return int(tvl::vcl::mrOk);
    };
    // the archive's history records counted as they come; stopped inside it when asked
    tvl::EvenementsDe(".HIS").AbonnerCreation("StationArchivage", [](uint32_t) {
        if (arretArchivage == 0 || ++creesArchivage < arretArchivage) return;
        DireArchivage("milieu " + std::to_string(creesArchivage));
        for (;;) ::pause();
    });
    tvl::RegistreCoquille().AjouterCreationDemarrage([] {
        QTimer::singleShot(0, [] { DireArchivage("pret"); });
        auto* entree = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(entree, &QSocketNotifier::activated, entree, [entree] {
            char tampon[512];
            const ssize_t n = ::read(STDIN_FILENO, tampon, sizeof tampon);
            if (n <= 0) {
                entree->setEnabled(false);
                return;
            }
            std::string lu(tampon, static_cast<size_t>(n));
            size_t debut = 0;
            for (size_t fin; (fin = lu.find('\n', debut)) != std::string::npos; debut = fin + 1) OrdreArchivage(lu.substr(debut, fin - debut));
        });
    });
}

void FinaliserStationArchivage() { tvl::EvenementsEnregistrements.Desabonner("StationArchivage"); }

constexpr tvl::Module kModulesArchivage[] = {{"EssaiStationArchivage", InitialiserStationArchivage, FinaliserStationArchivage}};

} // namespace

int main(int argc, char** argv) { return tvl::LancerTavelin(argc, argv, {kModulesArchivage}); }
