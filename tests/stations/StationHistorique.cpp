// A station of a shared base showing the history purge and the former pupils' list, run as a real
// process by the two-station tests of the history. The screens are docked into a host of the
// station, as the history page docks them; the clicks are the user's. One order a line on standard
// input, one answer line each:
//   "connecter PROFILS LOGIN MOT_DE_PASSE"  that user of the parent's profiles file logged in ("ok"/"ko")
//   "ouvrir CHEMIN POSTE"    opens the base as the program does, under that station name ("ok"/"ko")
//   "rejoindre CHEMIN POSTE" joins the base another station opened ("ok"/"ko")
//   "donner"                 three classes of the base given a pupil's averages of 2004 to 2006 (the
//                            first every year, the second 2004 and 2006, the third 2005), in one
//                            bracket ("ok")
//   "premiers"               the names of the first three pupils in name order that hold no blank
//   "ancien NOM"             the pupil of that name made a former pupil, journalled ("ok"/"ko")
//   "ecrans"                 the purge grid and the former pupils' list docked ("ok")
//   "grille"                 what the purge grid shows: "2004,2005,2006|NAME:456 NAME:46 ..."
//   "histoire"               the same read from the base's tables
//   "anciens"                the names the former pupils' list shows, "NOM,NOM", "-" for none
//   "statut NOM"             "ancien", "actuel" or "absent" for the pupil of that name in the base
//   "annee N"                the header of year N clicked, then the purge button ("ok"/"ko")
//   "reintegrer NOM"         the row of that name clicked in the list, then its button ("ok"/"ko")
//   "bloquer N"              the purge of the whole year N run, which says "verrou <depth>" after its
//                            first class and waits for standard input to close (the test kills it)
//   "messages"               the messages since the last time: "<count>[|text|text...]"
//   "synchro"                the other stations' changes taken in, the screens refreshed ("ok")
//   "image CHEMIN"           the host saved as a PNG ("ok"/"ko")
//   "fermer"                 the base left ("ok"); "fin" ends the station
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ConnexionEssai.h"
#include "StationTablesCommune.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "platform/Modules.h"
#include "platform/windows/CodePages.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/NetBases.h"
#include "results/history/EcnAffPurgeHistorique.h"
#include "results/history/EcnListeAnciensEleves.h"
#include "results/history/SousVuesHistorique.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/notes/PurgeHistorique.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/personnes/AnciensEleves.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"

namespace {

std::vector<std::string> messagesHistorique;

void DireHistorique(const std::string& ligne) {
    std::printf("%s\n", ligne.c_str());
    std::fflush(stdout);
}

void PatienterHistorique() {
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

void MessageHistorique(const std::string& texte) {
    messagesHistorique.push_back(tvl::win::Cp1252ToUtf8(texte));
    std::fprintf(stderr, "message: %s\n", messagesHistorique.back().c_str());
}

std::string TexteGrille(const tvl::DonneesPurgeHistorique& d) {
    std::string s;
    for (int32_t a : d.Annees) s += (s.empty() ? "" : ",") + std::to_string(a);
    s += "|";
    for (size_t i = 0; i < d.Classes.size(); ++i) {
        s += (i ? " " : "") + tvl::win::Cp1252ToUtf8(d.Classes[i].Nom) + ":";
        for (int32_t a : d.Classes[i].Annees) s += std::to_string(a % 10);
    }
    return s;
}

void DonnerHistorique() {
    using namespace tvl;
    const uint32_t eleve = NumeroALaPosition(UniteEleves(), 1, 2);
    std::vector<uint32_t> classes;
    for (uint32_t p = 1; classes.size() < 3; ++p) {
        const uint32_t c = NumeroALaPosition(UniteClasses(), p, 2);
        if (c == 0) break;
        const auto r = LireEnregistrement<Classe>(c);
        if (r && !r->Nom.Texte().empty() && !ClasseEstDeNiveauQuatrieme(c)) classes.push_back(c);
    }
    TCrochetTable crochet;
    const auto ligne = [eleve](uint32_t annee, uint32_t classe) {
        EnregistrementHistorique h;
        HistoriqueInitialiser(h);
        h.Annee = annee;
        h.EstGroupe = 1;
        h.Eleve = eleve;
        h.Classe = classe;
        h.Nombre = 1;
        h.MoyenneEleve = 0x0C00;
        h.MoyenneClasse = kNoteSansValeur;
        HistoriqueCreer(h);
    };
    for (uint32_t a : {2004u, 2005u, 2006u}) ligne(a, classes.at(0));
    for (uint32_t a : {2004u, 2006u}) ligne(a, classes.at(1));
    ligne(2005, classes.at(2));
}

uint32_t EleveDeNomHistorique(const std::string& nom) {
    uint32_t numero = 0;
    tvl::ParcourirNumeros(tvl::UniteEleves().Table(), [&] {
        if (tvl::EleveCourant().Nom.Texte() == nom) numero = tvl::StockageNumeroRecordCourant(tvl::UniteEleves().Table());
        return numero != 0;
    });
    return numero;
}

void CliquerCelluleHistorique(tvl::TVyxCustomList* l, int col, int row) {
    tvl::vcl::TRect r;
    l->RectangleCellule(col, row, r);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    PatienterHistorique();
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("TAVELIN_SANS_SURVEILLANCE", "1", 0);
    QApplication app(argc, argv);
    tvl::InitialiserModulesDesCouches();
    tvl::ControlesDonnees.AfficherMessage = [](const std::string& t, const std::string&) { MessageHistorique(t); };
    tvl::CoquilleDonnees.AfficherMessage = tvl::ControlesDonnees.AfficherMessage;
    tvl::ControlesDonnees.AfficherMessageTemporise = [](const std::string& t, int32_t) { MessageHistorique(t); };
    tvl::CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
    tvl::ControlesDonnees.DemanderConfirmation = [](const std::string&) { return true; };
    tvl::ProcAfficherMessage = [](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        MessageHistorique(texte);
        return int((boutons & tvl::mbOui) ? tvl::vcl::mrYes : (boutons & tvl::mbOK) ? tvl::vcl::mrOk : tvl::vcl::mrNo);
    };
    std::unique_ptr<QWidget> hotePurge, hoteAnciens;
    for (std::string ligne; std::getline(std::cin, ligne);) {
        PatienterHistorique();
        std::istringstream in(ligne);
        std::string cmd;
        in >> cmd;
        if (cmd == "fin") break;
        if (cmd == "connecter") {
            DireHistorique(essai_station::ConnecterDepuisOrdre(in) ? "ok" : "ko");
        } else if (cmd == "ouvrir") {
            std::string chemin;
            in >> chemin >> tvl::NomConnexion;
            DireHistorique(tvl::OuvrirBase(chemin, false) ? "ok" : "ko");
        } else if (cmd == "rejoindre") {
            std::string chemin, nom;
            in >> chemin >> nom;
            DireHistorique(essai::OuvrirStationTables(chemin, nom, tvl::CodeUtilisateurCourant) ? "ok" : "ko");
        } else if (cmd == "donner") {
            DonnerHistorique();
            DireHistorique("ok");
        } else if (cmd == "premiers") {
            std::string s;
            int n = 0;
            for (uint32_t p = 1; n < 3; ++p) {
                const auto e = tvl::LireEnregistrement<tvl::Eleve>(tvl::NumeroALaPosition(tvl::UniteEleves(), p, 2));
                if (!e) break;
                const std::string nom = e->Nom.Texte();
                if (nom.empty() || nom.find(' ') != std::string::npos || EleveDeNomHistorique(nom) != tvl::NumeroALaPosition(tvl::UniteEleves(), p, 2)) continue;
                s += (s.empty() ? "" : ",") + nom;
                ++n;
            }
            DireHistorique(s);
        } else if (cmd == "ancien") {
            std::string nom;
            in >> nom;
            const uint32_t e = EleveDeNomHistorique(nom);
            bool fait = false;
            {
                tvl::TCrochetTable crochet;
                fait = tvl::SurEnregistrement(tvl::UniteEleves(), e, [] { return tvl::ModifierHistoriqueEleve(true); });
            }
            DireHistorique(fait ? "ok" : "ko");
        } else if (cmd == "ecrans") {
            hotePurge = std::make_unique<QWidget>();
            hotePurge->resize(600, 300);
            hotePurge->show();
            hoteAnciens = std::make_unique<QWidget>();
            hoteAnciens->resize(420, 300);
            hoteAnciens->show();
            tvl::OperationsDeSousVueHistorique(tvl::kSousVueHistoriquePurge).Ouvrir(hotePurge.get(), 0);
            tvl::OuvrirListeAnciensEleves(hoteAnciens.get());
            PatienterHistorique();
            DireHistorique(tvl::FicheAffPurgeHistorique && tvl::FicheListeAnciensEleves ? "ok" : "ko");
        } else if (cmd == "grille") {
            DireHistorique(tvl::FicheAffPurgeHistorique ? TexteGrille(tvl::FicheAffPurgeHistorique->Donnees) : "ko");
        } else if (cmd == "histoire") {
            DireHistorique(TexteGrille(tvl::ConstruireDonneesPurgeHistorique()));
        } else if (cmd == "anciens") {
            std::string s;
            if (tvl::FicheListeAnciensEleves)
                for (const tvl::AncienEleve& a : tvl::FicheListeAnciensEleves->Lignes) s += (s.empty() ? "" : ",") + tvl::win::Cp1252ToUtf8(a.Nom);
            DireHistorique(s.empty() ? "-" : s);
        } else if (cmd == "statut") {
            std::string nom;
            in >> nom;
            const auto e = tvl::LireEnregistrement<tvl::Eleve>(EleveDeNomHistorique(nom));
            DireHistorique(!e ? "absent" : e->Historique ? "ancien" : "actuel");
        } else if (cmd == "annee") {
            int32_t annee = 0;
            in >> annee;
            tvl::TFicheAffPurgeHistorique* f = tvl::FicheAffPurgeHistorique;
            const auto& annees = f ? f->Donnees.Annees : std::vector<int32_t>{};
            const auto i = std::find(annees.begin(), annees.end(), annee);
            if (!f || i == annees.end()) {
                DireHistorique("ko");
                continue;
            }
            CliquerCelluleHistorique(f->ListePurgeHistorique, int(i - annees.begin()) + 1, 0);
            const bool actif = f->BtnPurger->isVisible() && f->BtnPurger->isEnabled();
            if (actif) QTest::mouseClick(f->BtnPurger, Qt::LeftButton);
            PatienterHistorique();
            DireHistorique(actif ? "ok" : "ko");
        } else if (cmd == "reintegrer") {
            std::string nom;
            in >> nom;
            tvl::TFicheListeAnciensEleves* f = tvl::FicheListeAnciensEleves;
            int row = -1;
            if (f)
                for (size_t i = 0; i < f->Lignes.size(); ++i)
                    if (f->Lignes[i].Nom == nom) row = int(i) + f->ListeAnciensEleves->FixedRows();
            if (row < 0) {
                DireHistorique("ko");
                continue;
            }
            CliquerCelluleHistorique(f->ListeAnciensEleves, 0, row);
            const bool actif = f->BoutonReintegration->isVisible() && f->BoutonReintegration->isEnabled();
            if (actif) QTest::mouseClick(f->BoutonReintegration, Qt::LeftButton);
            PatienterHistorique();
            DireHistorique(actif ? "ok" : "ko");
        } else if (cmd == "bloquer") {
            int32_t annee = 0;
            in >> annee;
            std::vector<tvl::SelectionPurgeHistorique> selection;
            for (const tvl::ClassePurgeHistorique& c : tvl::ConstruireDonneesPurgeHistorique().Classes)
                if (c.Annees.count(annee)) selection.push_back({c.Classe, c.Ident, {annee}});
            tvl::PurgerHistorique(selection, [] {
                DireHistorique("verrou " + std::to_string(tvl::ProfondeurVerrou));
                for (std::string l; std::getline(std::cin, l);) {
                }
                std::_Exit(3);
            });
            DireHistorique("ko");
        } else if (cmd == "messages") {
            std::string s = std::to_string(messagesHistorique.size());
            for (const std::string& m : messagesHistorique) s += "|" + m;
            messagesHistorique.clear();
            DireHistorique(s);
        } else if (cmd == "synchro") {
            if (tvl::ReseauVerrouillerBase(true, 1)) tvl::ReseauDeverrouillerBase(false);
            PatienterHistorique();
            DireHistorique("ok");
        } else if (cmd == "image") {
            std::string chemin;
            in >> chemin;
            bool fait = false;
            if (hotePurge && hoteAnciens) {
                QImage image(hotePurge->width() + hoteAnciens->width(), std::max(hotePurge->height(), hoteAnciens->height()), QImage::Format_RGB32);
                image.fill(Qt::white);
                QPainter p(&image);
                p.drawPixmap(0, 0, hotePurge->grab());
                p.drawPixmap(hotePurge->width(), 0, hoteAnciens->grab());
                p.end();
                fait = image.save(QString::fromStdString(chemin));
            }
            DireHistorique(fait ? "ok" : "ko");
        } else if (cmd == "fermer") {
            tvl::FermerPurgeHistorique();
            tvl::FermerListeAnciensEleves();
            tvl::FermerBase();
            DireHistorique("ok");
        } else {
            DireHistorique("inconnu");
        }
    }
    tvl::FermerPurgeHistorique();
    tvl::FermerListeAnciensEleves();
    hotePurge.reset();
    hoteAnciens.reset();
    tvl::FinaliserModules();
    return 0;
}
