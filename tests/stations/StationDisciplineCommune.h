#pragma once
// What the station programs of the discipline tab share: their start (today a school day chosen by
// the parent, messages kept and written on the error output), the strip of tab buttons wired as the
// main window wires its own, the resource lists a page docks placed as the main window places them,
// a one-time answer to a dialog a click opens, and the orders every such station takes:
//   "connecter PROFILS LOGIN MOT_DE_PASSE"  that user of the parent's profiles file logged in ("ok"/"ko")
//   "ouvrir CHEMIN POSTE"   opens the shared base under that station name ("ok"/"ko")
//   "semaine"               the first week of the year with five school days
//   "jour SEMAINE"          today is Monday of that week at a quarter past eight ("ok"/"ko")
//   "messages"              the messages shown since the last time: "<count>[ text | text ...]"
//   "fermer"                the tab closed and the base left ("ok")
//   "image CHEMIN"          the station's window saved as a PNG at that path ("ok"/"ko")
//   "synchro"               the other stations' changes taken and the screen refreshed ("ok")
//   "fin"                   the station ends
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ConnexionEssai.h"
#include "StationTablesCommune.h"
#include "controls/BoutonsGeneraux.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/Modules.h"
#include "recordstore/BaseTavelin.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlSanction.h"

namespace essai_discipline {

inline void Dire(const std::string& ligne) {
    std::printf("%s\n", ligne.c_str());
    std::fflush(stdout);
}

// Lets the events the mouse caused run out, queued timers included.
inline void Patienter() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
}

inline void Cliquer(QWidget* w, QPoint p, Qt::KeyboardModifiers m = {}) {
    QTest::mouseClick(w, Qt::LeftButton, m, p);
    Patienter();
}

// The station's clock and the Monday the parent chose.
struct Horloge {
    double Maintenant = 0;
    double Lundi = 0;
};
inline Horloge& HorlogeStation() {
    static Horloge h;
    return h;
}

inline std::vector<std::string>& MessagesStation() {
    static std::vector<std::string> m;
    return m;
}

inline double JourSemaine(int32_t semaine, int jour) {
    return tvl::ConvertirPlaceEnDate(tvl::ConvertirPlaceSemaineEnPlace(jour * tvl::PlacesParJourGrille(), semaine));
}

inline bool JourDeClasse(double d) {
    const tvl::CalendrierBase c = tvl::LireCalendrier();
    return d >= c.PremierJour && d <= c.DernierJour && !tvl::EstJourFerie(d);
}

inline int32_t PremiereSemaineComplete() {
    for (int32_t s = 1; s <= 52; ++s) {
        bool complete = true;
        for (int j = 0; j < 5; ++j) complete = complete && JourDeClasse(JourSemaine(s, j));
        if (complete) return s;
    }
    return 0;
}

// A temporary exclusion decided today for the first pupil (by record) of the first class (by record)
// that has one (among the pupils `retenir` keeps, when given), from Tuesday to Wednesday (two days), in
// a new pupil file of the first reason, through the table's creation routine: the sanction, or 0 and
// what failed in `echec`.
inline uint32_t CreerExclusionDansDossier(std::string& echec, const std::function<bool(uint32_t eleve)>& retenir = {}) {
    const double jour = std::trunc(HorlogeStation().Maintenant);
    uint32_t eleve = 0, premiereClasse = 0;
    tvl::ParcourirNumeros(tvl::UniteEleves().Table(), [&] {
        const uint32_t e = tvl::StockageNumeroRecordCourant(tvl::UniteEleves().Table());
        if (retenir && !retenir(e)) return false;
        const uint32_t classe = tvl::LireClasseEleveALaDate(e, jour);
        if (classe && (!premiereClasse || classe < premiereClasse)) {
            premiereClasse = classe;
            eleve = e;
        }
        return false;
    });
    if (!eleve) {
        echec = "ko no pupil";
        return 0;
    }
    if (tvl::NaturesSanctionNombre() == 0) tvl::NaturesSanctionCreerParDefaut();
    if (tvl::ObjetsDossierNombre() == 0) tvl::ObjetsDossierCreerParDefaut();
    uint32_t nature = 0;
    for (uint32_t n : tvl::NaturesSanctionNumeros())
        if (!nature && tvl::NatureSanctionDonnerGenre(n) == tvl::kSanctionExclusionTemporaire) nature = n;
    if (!nature || !tvl::ObjetsDossierAllerAuNieme(1, 0)) {
        echec = "ko no nature or reason";
        return 0;
    }
    const uint32_t objet = tvl::StockageNumeroRecordCourant(tvl::UniteObjetsDossier().Table());
    tvl::Sanction s;
    tvl::SanctionVider(s);
    s.Eleve = eleve;
    s.Nature = nature;
    s.ObjetDossier = objet;
    s.Date = jour;
    s.Debut = jour + 1;
    s.Fin = jour + 2;
    s.Duree = 2;
    if (!tvl::SanctionCreerDansDossier(s, objet)) {
        echec = "ko creation";
        return 0;
    }
    return tvl::StockageNumeroRecordCourant(tvl::UniteSanctions().Table());
}

// Every layer's modules, the clock, and the messages kept; a question of the screens is answered
// no: nothing changes but by the order given.
inline void DemarrerStationDiscipline() {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("TAVELIN_SANS_SURVEILLANCE", "1", 0);
}
inline void InstallerStationDiscipline() {
    tvl::InitialiserModulesDesCouches();
    tvl::AujourdhuiPeriodes = [] { return HorlogeStation().Maintenant; };
    tvl::ControlesDonnees.AfficherMessage = [](const std::string& t, const std::string&) {
        std::fprintf(stderr, "message: %s\n", t.c_str());
        MessagesStation().push_back(t);
    };
    tvl::CoquilleDonnees.AfficherMessage = tvl::ControlesDonnees.AfficherMessage;
    tvl::CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
    tvl::ProcAfficherMessage = [](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        std::fprintf(stderr, "message: %s\n", texte.c_str());
        MessagesStation().push_back(texte);
        return int((boutons & tvl::mbOK) ? tvl::vcl::mrOk : tvl::vcl::mrNo);
    };
}

// The main window's part: a tab's page places its resource list in the host it gives, and that
// list's selection becomes the one the screens read.
inline void BrancherVuesRessources() {
    tvl::CoquilleEcrans.SelectionnerVueRessource = [](int vue, QWidget* h, int32_t argument) {
        if (vue < 0 || vue >= tvl::kNombreVuesRessources) return;
        const tvl::TRegistreCoquille& r = tvl::RegistreCoquille();
        if (tvl::VueRessourceCourante != 0) {
            if (r.VueRessource(tvl::VueRessourceCourante).Desactiver) r.VueRessource(tvl::VueRessourceCourante).Desactiver();
            tvl::SelectionRessources[tvl::VueRessourceCourante].Ancree = false;
        }
        tvl::VueRessourceCourante = vue;
        tvl::SelectionRessources.Genre = vue;
        if (vue != 0) tvl::SelectionRessources[vue].Ancree = true;
        const tvl::TVueCoquille& v = r.VueRessource(vue);
        if (v.Activer) v.Activer(h, argument);
        if (v.Actualiser) v.Actualiser(argument);
    };
    tvl::CoquilleEcrans.DeselectionnerVueRessource = [] {
        const int vue = tvl::VueRessourceCourante;
        if (vue == 0) return;
        tvl::SelectionRessources[vue].Ancree = false;
        tvl::VueRessourceCourante = 0;
        tvl::SelectionRessources.Genre = 0;
        if (tvl::RegistreCoquille().VueRessource(vue).Desactiver) tvl::RegistreCoquille().VueRessource(vue).Desactiver();
    };
}

// "ouvrir CHEMIN POSTE" of a station whose tab docks resource lists: the shared base opened, then,
// as the main window shows a base, the views that live with it. True when it opened.
inline bool OuvrirAvecVues(std::istringstream& in) {
    std::string chemin, nom;
    in >> chemin >> nom;
    const bool ok = essai::OuvrirStationTables(chemin, nom, tvl::CodeUtilisateurCourant);
    if (ok) tvl::RegistreCoquille().InitialiserVues();
    return ok;
}

// The strip of tab buttons above the host, as the main window shows it: the tabs a screen registered
// and the user may see; a click docks the tab on the page it showed last.
struct BandeOnglets {
    std::unique_ptr<QWidget> fenetre;
    tvl::TBoutonsGeneraux* onglets = nullptr;
    QWidget* hote = nullptr;
    int ongletCourant = 0;
    // The layout values the main window would write: the widest class, the host's height to work in.
    tvl::TDispositionFenetrePrincipale disposition;
    // The program's object base, made with the main window: its interlocutor carries the orders out.
    std::unique_ptr<tvl::TBaseTavelin> objets;

    BandeOnglets() {
        objets = std::make_unique<tvl::TBaseTavelin>(tvl::kNomBaseTavelin);
        disposition.ClasseLargeur = 5;
        disposition.ZoneTravail.Hauteur = 870;
        tvl::DispositionFenetrePrincipale = &disposition;
        fenetre = std::make_unique<QWidget>();
        fenetre->resize(1700, 900);
        auto* disposition = new QVBoxLayout(fenetre.get());
        disposition->setContentsMargins(0, 0, 0, 0);
        disposition->setSpacing(0);
        auto* bande = new QWidget(fenetre.get());
        bande->setFixedHeight(30);
        onglets = new tvl::TBoutonsGeneraux(bande);
        onglets->setGeometry(0, 0, 1700, 30);
        onglets->Position().SetRemplissageHaut(2);
        onglets->Position().SetRemplissageBas(2);
        onglets->Position().SetBoutonsTop(5);
        onglets->Position().SetBoutonsEcart(4);
        onglets->OnSourisClick = [this](tvl::vcl::TObject*) { Docker(onglets->Tag); };
        disposition->addWidget(bande);
        hote = new QWidget(fenetre.get());
        disposition->addWidget(hote, 1);
        fenetre->show();
    }
    ~BandeOnglets() {
        if (tvl::DispositionFenetrePrincipale == &disposition) tvl::DispositionFenetrePrincipale = nullptr;
    }
    BandeOnglets(const BandeOnglets&) = delete;
    BandeOnglets& operator=(const BandeOnglets&) = delete;
    void Docker(int onglet) {
        if (onglet <= 0 || onglet >= tvl::kNombreOnglets || onglet == ongletCourant) return;
        const tvl::TRegistreCoquille& r = tvl::RegistreCoquille();
        if (!r.OngletAutorise(onglet)) return;
        Retirer();
        ongletCourant = onglet;
        onglets->SetBoutonActif(onglet);
        const tvl::TVueCoquille& vue = r.VueOnglet(onglet);
        if (vue.Activer) vue.Activer(hote, tvl::PagesOnglets[static_cast<size_t>(onglet)]);
    }
    void Retirer() {
        if (ongletCourant == 0) return;
        const tvl::TVueCoquille& vue = tvl::RegistreCoquille().VueOnglet(ongletCourant);
        if (vue.Desactiver) vue.Desactiver();
        ongletCourant = 0;
    }
    // The buttons after a login or an opening: the rights of the user now logged in.
    void MettreAJourBoutons() {
        const tvl::TRegistreCoquille& r = tvl::RegistreCoquille();
        for (int i = 1; i <= tvl::TBoutonsGeneraux::kNombreBoutons; ++i) {
            tvl::TBouton& b = onglets->Bouton(i);
            b.RefTag = i;
            b.SetTexte(tvl::TraduireCle("FenOnglet" + std::to_string(i)));
            b.SetCouleur(r.CouleurOnglet(i));
            b.SetVisible(r.OngletAutorise(i));
            b.SetEnabled(true);
        }
        onglets->SetEnabled(true);
        onglets->repaint();
    }
    // The tab's button clicked with the mouse, which comes from elsewhere.
    bool CliquerOnglet(int onglet) {
        MettreAJourBoutons();
        if (!onglets->Bouton(onglet).Visible()) return false;
        const tvl::vcl::TRect zone = onglets->RectBouton(onglet);
        const QPoint centre((zone.Left + zone.Right) / 2, (zone.Top + zone.Bottom) / 2);
        QTest::mouseMove(onglets, QPoint(1, 1));
        QTest::mouseMove(onglets, centre);
        QTest::mouseClick(onglets, Qt::LeftButton, {}, centre);
        Patienter();
        return ongletCourant == onglet;
    }
};

// While a click's editor or dialog is open, the user's answer, once.
class ReponseUnique {
public:
    explicit ReponseUnique(std::function<bool()> repondre) : repondre_(std::move(repondre)) {
        QObject::connect(&minuterie_, &QTimer::timeout, [this] {
            if (!fait_ && repondre_()) fait_ = true;
        });
        minuterie_.start(20);
    }
    bool Faite() const { return fait_; }

private:
    std::function<bool()> repondre_;
    QTimer minuterie_;
    bool fait_ = false;
};

// The orders every discipline station takes; false for another order, left to the caller.
inline bool TraiterOrdreCommun(const std::string& cmd, std::istringstream& in, BandeOnglets& bande) {
    Horloge& h = HorlogeStation();
    if (cmd == "connecter") {
        Dire(essai_station::ConnecterDepuisOrdre(in) ? "ok" : "ko");
    } else if (cmd == "ouvrir") {
        std::string chemin, nom;
        in >> chemin >> nom;
        Dire(essai::OuvrirStationTables(chemin, nom, tvl::CodeUtilisateurCourant) ? "ok" : "ko");
    } else if (cmd == "semaine") {
        Dire(std::to_string(PremiereSemaineComplete()));
    } else if (cmd == "jour") {
        int32_t semaine = 0;
        in >> semaine;
        h.Lundi = JourSemaine(semaine, 0);
        h.Maintenant = h.Lundi + 8.25 / 24;
        Dire(semaine > 0 && JourDeClasse(h.Lundi) ? "ok" : "ko");
    } else if (cmd == "messages") {
        std::vector<std::string>& messages = MessagesStation();
        std::string t = std::to_string(messages.size());
        for (size_t i = 0; i < messages.size(); ++i) t += (i ? " | " : " ") + messages[i];
        for (char& c : t)
            if (c == '\n' || c == '\r') c = ' ';
        messages.clear();
        Dire(t);
    } else if (cmd == "image") {
        std::string chemin;
        in >> chemin;
        Dire(!chemin.empty() && bande.fenetre->grab().save(QString::fromStdString(chemin)) ? "ok" : "ko");
    } else if (cmd == "fermer") {
        bande.Retirer();
        Patienter();
        tvl::ReseauDeconnecter(nullptr);
        Dire("ok");
    } else {
        return false;
    }
    return true;
}

// The orders read one a line until "fin": the station's own first (`propre`: false for one it does
// not take), then the common ones; "synchro" takes the other stations' changes and refreshes the
// screen with `actualiser`; any other is answered "inconnu".
inline void LireOrdres(BandeOnglets& bande, const std::function<bool(const std::string&, std::istringstream&)>& propre,
                       const std::function<void()>& actualiser) {
    for (std::string ligne; std::getline(std::cin, ligne);) {
        Patienter();
        std::istringstream in(ligne);
        std::string cmd;
        in >> cmd;
        if (cmd == "fin") break;
        if (propre(cmd, in) || TraiterOrdreCommun(cmd, in, bande)) {
        } else if (cmd == "synchro") {
            essai::PrendreChangementsStations();
            actualiser();
            Patienter();
            Dire("ok");
        } else {
            Dire("inconnu");
        }
    }
}

// The strip taken down, then `avantFiches` (what the station opened besides), the windows left
// and the modules finalised.
inline void TerminerStationDiscipline(std::unique_ptr<BandeOnglets>& bande, const std::function<void()>& avantFiches = {}) {
    bande->Retirer();
    bande.reset();
    if (avantFiches) avantFiches();
    tvl::LibererFichesOuvertes();
    tvl::FinaliserModules();
}

} // namespace essai_discipline
