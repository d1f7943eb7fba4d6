// A station of a shared base showing the notebook tab's entry screen, run as a real process by the
// two-station test of the notebook. Its user logs in through the login window, so that the screen
// follows his rights. One order a line on standard input, one answer line each:
//   "connecter PROFILS LOGIN MOT_DE_PASSE"  that user of the parent's profiles file logged in ("ok"/"ko")
//   "ouvrir CHEMIN POSTE"   opens the shared base under that station name ("ok"/"ko")
//   "semaine"               the first week of the year with five school days
//   "cahier"                the notebook tab docked on its entry page per teacher ("ok"/"ko")
//   "professeur N"          teacher N reached in the screen's combo with the keys ("ok"/"ko")
//   "date SEMAINE"          that week's Monday typed into the date picker ("ok"/"ko")
//   "cours IDENT"           the block of that timetable ident clicked on the week grid ("ok"/"ko")
//   "titre TEXTE"           the title typed, then Enter ("ok"; "ko" when the title is not editable)
//   "actualiser"            the screen refreshed, its grid rebuilt ("ok")
//   "bloc IDENT CHEMIN"     the lesson's block as the grid paints it saved to that PNG; answers a
//                           digest of its pixels ("ko" without the block)
//   "entree IDENT SEMAINE"  the lesson's entry title for that week as this station holds it, "-" for none
//   "synchro"               takes the other stations' changes in ("ok")
//   "fermer"                the screen closed and the base left ("ok"); "fin" ends the station
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "ConnexionEssai.h"
#include "StationTablesCommune.h"
#include "lessons/EcnBlocs.h"
#include "lessons/JourneeCours.h"
#include "controls/RegistreCoquille.h"
#include "lessons/TvlGrille.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "homework/CahierDeTexte.h"
#include "homework/SaisieCahier.h"
#include "platform/Modules.h"
#include "platform/windows/CodePages.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/temps/PlacesHoraires.h"

namespace {

void Dire(const std::string& ligne) {
    std::printf("%s\n", ligne.c_str());
    std::fflush(stdout);
}

void Patienter() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
}

double JourSemaine(int32_t semaine, int jour) {
    return tvl::ConvertirPlaceEnDate(tvl::ConvertirPlaceSemaineEnPlace(jour * tvl::PlacesParJourGrille(), semaine));
}

int32_t PremiereSemaineComplete() {
    const tvl::CalendrierBase c = tvl::LireCalendrier();
    for (int32_t s = 1; s <= 52; ++s) {
        bool complete = true;
        for (int j = 0; j < 5; ++j) {
            const double d = JourSemaine(s, j);
            complete = complete && d >= c.PremierJour && d <= c.DernierJour && !tvl::EstJourFerie(d);
        }
        if (complete) return s;
    }
    return 0;
}

uint32_t CoursDIdent(int32_t ident) {
    uint32_t trouve = 0;
    tvl::UniteCours().Parcourir(0, [&] {
        if (tvl::CoursCourant().IdentProduit == ident) trouve = tvl::StockageNumeroRecordCourant(tvl::UniteCours().Table());
        return trouve != 0;
    });
    return trouve;
}

tvl::TFicheAffSaisieCahier* S() { return tvl::FicheSaisieCahier(); }

bool ChoisirProfesseur(uint32_t professeur) {
    if (!S() || !S()->CBChoixCombo->isVisible()) return false;
    std::string nom;
    {
        tvl::TPositionSauvee p(tvl::UniteProfesseurs().Table());
        if (!tvl::StockageAllerAuRecord(tvl::UniteProfesseurs().Table(), professeur)) return false;
        nom = tvl::ProfesseurCourant().Nom.Texte();
    }
    QComboBox* c = S()->CBChoixCombo;
    const int cible = c->findText(tvl::win::ToQString(nom), Qt::MatchStartsWith);
    if (cible < 0) return false;
    c->setFocus();
    QTest::keyClick(c, Qt::Key_Home);
    for (int i = c->currentIndex(); i < cible; ++i) QTest::keyClick(c, Qt::Key_Down);
    Patienter();
    return S() && S()->ProfesseurAffiche() == professeur;
}

bool TaperDate(int32_t semaine) {
    if (!S()) return false;
    int32_t a = 0, m = 0, j = 0;
    tvl::DecoderDate(JourSemaine(semaine, 0), a, m, j);
    char texte[16];
    std::snprintf(texte, sizeof texte, "%02d/%02d/%04d", int(j), int(m), int(a));
    tvl::vcl::TDateTimePicker* d = S()->SaisieDate;
    QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(10, d->height() / 2));
    QTest::keyClick(d, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(d, texte);
    QTest::keyClick(d, Qt::Key_Return);
    Patienter();
    return S()->SemaineChoisie() == semaine;
}

tvl::TBlocShape* Bloc(uint32_t cours) {
    if (!S() || !S()->GrilleVyxProf) return nullptr;
    tvl::TGrilleZoom* g = S()->GrilleVyxProf.get();
    for (int32_t i = 0; i < g->NombreJournees(); ++i)
        for (const auto& b : g->Journee(i)->Blocs())
            if (b->PositionCours(cours) > 0 && b->Forme()) return b->Forme();
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("TAVELIN_SANS_SURVEILLANCE", "1", 0);
    QApplication app(argc, argv);
    tvl::InitialiserModulesDesCouches();
    tvl::ControlesDonnees.AfficherMessage = [](const std::string& t, const std::string&) { std::fprintf(stderr, "message: %s\n", t.c_str()); };
    tvl::CoquilleDonnees.AfficherMessage = tvl::ControlesDonnees.AfficherMessage;
    tvl::CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
    tvl::ProcAfficherMessage = [](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        std::fprintf(stderr, "message: %s\n", texte.c_str());
        return int((boutons & tvl::mbOK) ? tvl::vcl::mrOk : tvl::vcl::mrNo);
    };
    auto hote = std::make_unique<QWidget>();
    hote->resize(1280, 800);
    hote->show();
    for (std::string ligne; std::getline(std::cin, ligne);) {
        Patienter();
        std::istringstream in(ligne);
        std::string cmd;
        in >> cmd;
        if (cmd == "fin") break;
        if (cmd == "connecter") {
            Dire(essai_station::ConnecterDepuisOrdre(in) ? "ok" : "ko");
        } else if (cmd == "ouvrir") {
            std::string chemin, nom;
            in >> chemin >> nom;
            Dire(essai::OuvrirStationTables(chemin, nom, tvl::CodeUtilisateurCourant) ? "ok" : "ko");
        } else if (cmd == "semaine") {
            Dire(std::to_string(PremiereSemaineComplete()));
        } else if (cmd == "cahier") {
            const tvl::TVueCoquille& onglet = tvl::RegistreCoquille().VueOnglet(tvl::kOngletCahierDeTexte);
            if (onglet.Activer && (!onglet.Autorisee || onglet.Autorisee())) onglet.Activer(hote.get(), tvl::kPageCahierSaisie);
            Patienter();
            Dire(S() && !S()->ParClasse() ? "ok" : "ko");
        } else if (cmd == "professeur") {
            uint32_t p = 0;
            in >> p;
            Dire(ChoisirProfesseur(p) ? "ok" : "ko");
        } else if (cmd == "date") {
            int32_t semaine = 0;
            in >> semaine;
            Dire(TaperDate(semaine) ? "ok" : "ko");
        } else if (cmd == "cours") {
            int32_t ident = 0;
            in >> ident;
            tvl::TBlocShape* b = Bloc(CoursDIdent(ident));
            if (!b) {
                Dire("ko");
                continue;
            }
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
            Patienter();
            Dire(tvl::EtatCahier().CoursSelectionneCahier == CoursDIdent(ident) ? "ok" : "ko");
        } else if (cmd == "titre") {
            std::string texte;
            std::getline(in >> std::ws, texte);
            tvl::vcl::TCustomEdit* t = S() ? S()->EditTitre : nullptr;
            if (!t || !t->isEnabled()) {
                Dire("ko");
                continue;
            }
            QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(10, t->height() / 2));
            t->selectAll();
            QTest::keyClicks(t, QString::fromStdString(texte));
            QTest::keyClick(t, Qt::Key_Return);
            Patienter();
            Dire("ok");
        } else if (cmd == "actualiser") {
            tvl::ActualiserSaisieCahier(true);
            Patienter();
            Dire("ok");
        } else if (cmd == "bloc") {
            int32_t ident = 0;
            std::string chemin;
            in >> ident >> chemin;
            tvl::TBlocShape* b = Bloc(CoursDIdent(ident));
            if (!b) {
                Dire("ko");
                continue;
            }
            const QImage image = b->grab().toImage();
            image.save(QString::fromStdString(chemin), "PNG");
            if (S()) S()->PanelFond->grab().save(QString::fromStdString(chemin).replace(".png", "-ecran.png"), "PNG");
            const QByteArray octets(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
            Dire(QCryptographicHash::hash(octets, QCryptographicHash::Sha1).toHex().toStdString());
        } else if (cmd == "entree") {
            int32_t ident = 0, semaine = 0;
            in >> ident >> semaine;
            tvl::TypeDomaineHebdomadaire d{};
            d.Ajouter(semaine);
            const uint32_t cours = CoursDIdent(ident);
            Dire(cours && tvl::CahierDeTexteExiste(cours, d) ? tvl::CahierDeTexteCourant().Titre.Texte() : std::string("-"));
        } else if (cmd == "synchro") {
            if (tvl::ReseauVerrouillerBase(true, 1)) tvl::ReseauDeverrouillerBase(false);
            Dire("ok");
        } else if (cmd == "fermer") {
            tvl::RetirerCahierDeTexte();
            tvl::ReseauDeconnecter(nullptr);
            Dire("ok");
        } else {
            Dire("inconnu");
        }
    }
    tvl::RetirerCahierDeTexte();
    hote.reset();
    tvl::FinaliserModules();
    return 0;
}
