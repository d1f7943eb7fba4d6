// Two real stations of one copy of the demonstration base, the secretary logged in on each through
// the login window, both showing the unsettled view of the follow-up page, today Monday of the
// year's first whole week. An action A adds by the "add" mark shows on B once B took A's changes in
// and refreshed its view; a fact B settles leaves A's view at A's next refresh. Then B acts from rows
// it did not refresh on a follow-up A deleted, or on a fact A settled: refused with the message that
// says so, or merged, never written elsewhere and never taken for done.
#ifdef TVL_STATION_SUIVIS
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <sstream>
#include <string>

#include "UtilisateursEssai.h"
#include "objectdb/Traduction.h"
#include "stations/ProcessusStation.h"

namespace {

class PosteSuivis : public tvl::test::ProcessusStation {
public:
    PosteSuivis() : ProcessusStation(TVL_STATION_SUIVIS) {}
    // Logged in and on the shared base under that station name, today Monday of that week, the
    // unsettled view shown.
    void Ouvrir(const std::string& base, const std::string& nom, int& semaine) {
        ASSERT_EQ(Demander(::essai::OrdreConnexionStation(::essai::kSecretaire)), "ok");
        ASSERT_EQ(Demander("ouvrir " + base + " " + nom), "ok");
        // the demonstration enters its absences from the second week on
        if (semaine == 0) semaine = std::stoi(Demander("semaine")) + 1;
        ASSERT_GT(semaine, 0);
        ASSERT_EQ(Demander("jour " + std::to_string(semaine)), "ok");
        ASSERT_EQ(Demander("vue 2"), "ok");
    }
    std::string Lignes() { return Demander("lignes"); }
    // Whether the view has a row of that fact ("G:F:") or of that follow-up (":S:").
    bool MontreFait(const std::string& fait) { return (" ; " + Lignes()).find(" ; " + fait + ":") != std::string::npos; }
    bool MontreSuivi(const std::string& fait, const std::string& suivi) {
        return (" ; " + Lignes()).find(" ; " + fait + ":" + suivi + ":") != std::string::npos;
    }
};

// "G F" of the answer "ok G F" to "fait", as the rows write a fact: "G:F".
std::string FaitDeuxPostesSuivis(const std::string& reponse, std::string& ordre) {
    std::istringstream in(reponse);
    std::string ok, genre, ident;
    in >> ok >> genre >> ident;
    ordre = genre + " " + ident;
    return ok == "ok" ? genre + ":" + ident : std::string();
}

std::string SuiviDeuxPostesSuivis(const std::string& reponse) { return reponse.rfind("ok ", 0) == 0 ? reponse.substr(3) : std::string(); }

// (1) an action added on A shows on B at B's next refresh; (2) a fact settled on B leaves A's view
// at A's next refresh. Both kept for a third station opening the base afterwards.
TEST(DeuxPostesSuivis, ActionAjouteeSurAEtFaitRegleSurB) {
    ::essai::ConnexionDonnees profils;
    QTemporaryDir dossier;
    const std::string base = tvl::test::CopierBaseDemo(dossier);
    int semaine = 0;
    PosteSuivis a, b;
    ASSERT_NO_FATAL_FAILURE(a.Ouvrir(base, "POSTEA", semaine));
    ASSERT_NO_FATAL_FAILURE(b.Ouvrir(base, "POSTEB", semaine));
    const std::string avant = a.Lignes();
    ASSERT_FALSE(avant.empty()) << "unsettled facts in the demonstration's second whole week";
    EXPECT_EQ(b.Lignes(), avant) << "both built from one base";
    std::string ordre;
    const std::string fait = FaitDeuxPostesSuivis(a.Demander("fait"), ordre);
    ASSERT_FALSE(fait.empty());

    const std::string suivi = SuiviDeuxPostesSuivis(a.Demander("ajouter " + ordre));
    ASSERT_FALSE(suivi.empty());
    EXPECT_TRUE(a.MontreSuivi(fait, suivi)) << "A's view refreshed after the click: " << a.Lignes();
    EXPECT_EQ(b.Lignes(), avant) << "B's view was built before";
    EXPECT_EQ(b.Demander("synchro"), "ok");
    EXPECT_EQ(b.Lignes(), a.Lignes()) << "the fact expanded on A, its new row under it on B too";
    EXPECT_TRUE(b.MontreSuivi(fait, suivi));
    EXPECT_NE(b.Demander("suivi " + suivi), "absent");

    EXPECT_EQ(b.Demander("regler " + ordre), "ok");
    EXPECT_EQ(b.Demander("regle " + ordre), "1");
    EXPECT_EQ(a.Demander("regle " + ordre), "0") << "A has not taken B's change in yet";
    EXPECT_TRUE(a.MontreFait(fait));
    EXPECT_EQ(a.Demander("synchro"), "ok");
    EXPECT_EQ(a.Demander("regle " + ordre), "1");
    EXPECT_FALSE(a.MontreFait(fait)) << "a fact settled on B leaves A's unsettled view: " << a.Lignes();
    EXPECT_EQ(b.Demander("actualiser"), "ok");
    EXPECT_EQ(b.Lignes(), a.Lignes());
    for (PosteSuivis* s : {&a, &b}) EXPECT_EQ(s->Demander("messages"), "0") << (s == &a ? "A" : "B");
    EXPECT_EQ(a.Demander("fermer"), "ok");
    EXPECT_EQ(b.Demander("fermer"), "ok");

    PosteSuivis c;
    ASSERT_NO_FATAL_FAILURE(c.Ouvrir(base, "POSTEC", semaine));
    EXPECT_EQ(c.Demander("regle " + ordre), "1");
    EXPECT_NE(c.Demander("suivi " + suivi), "absent");
    EXPECT_FALSE(c.MontreFait(fait));
    c.Envoyer("fin");
    a.Envoyer("fin");
    b.Envoyer("fin");
}

// B acts from its rows built before A deleted the follow-up, with or without A's changes taken in
// first, and, in the last cases, after A gave the freed record number to a new follow-up: nothing
// is written, on that follow-up or on any other, and B is told why, once.
TEST(DeuxPostesSuivis, SuiviSupprimeSurAModifieDepuisBSansActualiser) {
    struct Cas {
        const char* nom;
        const char* ordre; // B's order on the deleted follow-up S, "%" standing for S
        bool prendre;      // B took A's changes in (by another write), its view not refreshed
        bool autreSuivi;   // A then added a follow-up, which took the freed number
    };
    const Cas cas[] = {
        {"comment, B stale", "commentaire % Rappel du poste B", false, false},
        {"comment, B's tables up to date", "commentaire % Rappel du poste B", true, false},
        {"comment, the number taken by another follow-up", "commentaire % Rappel du poste B", true, true},
        {"reception kind, B stale", "reponse %", false, false},
        {"reception kind, B's tables up to date", "reponse %", true, false},
        {"reception kind, the number taken by another follow-up", "reponse %", true, true},
        {"deletion, B stale", "supprimer %", false, false},
        {"deletion, the number taken by another follow-up", "supprimer %", true, true},
    };
    ::essai::ConnexionDonnees profils;
    const std::string supprime = tvl::TraduireCle("TvlFicheSupprimeeAutrePoste");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        const std::string base = tvl::test::CopierBaseDemo(dossier);
        int semaine = 0;
        PosteSuivis a, b;
        ASSERT_NO_FATAL_FAILURE(a.Ouvrir(base, "POSTEA", semaine));
        ASSERT_NO_FATAL_FAILURE(b.Ouvrir(base, "POSTEB", semaine));
        std::string ordre;
        const std::string fait = FaitDeuxPostesSuivis(a.Demander("fait"), ordre);
        ASSERT_FALSE(fait.empty());
        const std::string suivi = SuiviDeuxPostesSuivis(a.Demander("ajouter " + ordre));
        ASSERT_FALSE(suivi.empty());
        ASSERT_EQ(b.Demander("synchro"), "ok");
        ASSERT_TRUE(b.MontreSuivi(fait, suivi));

        ASSERT_EQ(a.Demander("supprimer " + suivi), "ok");
        EXPECT_EQ(a.Demander("suivi " + suivi), "absent");
        std::string autre;
        std::string ordreAutre;
        if (c.autreSuivi) {
            const std::string autreFait = FaitDeuxPostesSuivis(a.Demander("fait"), ordreAutre);
            ASSERT_FALSE(autreFait.empty());
            autre = SuiviDeuxPostesSuivis(a.Demander("ajouter " + ordreAutre));
            ASSERT_FALSE(autre.empty());
        }
        const std::string autreSurA = autre.empty() ? std::string() : a.Demander("suivi " + autre);
        EXPECT_EQ(a.Demander("messages").substr(0, 1), "1") << "A's own question";
        if (c.prendre) {
            ASSERT_EQ(b.Demander("prendre"), "ok");
        }
        ASSERT_TRUE(b.MontreSuivi(fait, suivi)) << "B's view still shows the follow-up";

        std::string o = c.ordre;
        o.replace(o.find('%'), 1, suivi);
        b.Demander(o);
        const std::string messages = b.Demander("messages");
        if (o.rfind("supprimer", 0) == 0) {
            // its question asked; what is gone already needs no more
            EXPECT_EQ(messages.find(tvl::TraduireCle("EcnAffListeSuivisParEleveVoulezVousSupprimer")), 2u) << messages;
        } else {
            EXPECT_EQ(messages, "1 " + supprime) << "told once that another station deleted it";
        }
        for (PosteSuivis* s : {&a, &b}) {
            SCOPED_TRACE(s == &a ? "A" : "B");
            EXPECT_EQ(s->Demander("synchro"), "ok");
            EXPECT_EQ(s->Demander("suivi " + suivi), "absent");
            if (!autre.empty()) {
                EXPECT_EQ(s->Demander("suivi " + autre), autreSurA) << "the new follow-up left as A made it";
            }
            EXPECT_EQ(s->Lignes().find("Rappel du poste B"), std::string::npos);
        }
        EXPECT_EQ(a.Lignes(), b.Lignes());
        EXPECT_EQ(a.Demander("messages"), "0");
        EXPECT_EQ(b.Demander("messages"), "0");
        a.Envoyer("fin");
        b.Envoyer("fin");
    }
}

// A follow-up made with a reception only: A gives it a sending, then B, from its row built before,
// chooses "none" as its reception. Without a sending that would delete it; with A's it keeps the
// sending and loses the reception only, on both stations.
TEST(DeuxPostesSuivis, AucuneReceptionDepuisBApresUnEnvoiSurA) {
    ::essai::ConnexionDonnees profils;
    QTemporaryDir dossier;
    const std::string base = tvl::test::CopierBaseDemo(dossier);
    int semaine = 0;
    PosteSuivis a, b;
    ASSERT_NO_FATAL_FAILURE(a.Ouvrir(base, "POSTEA", semaine));
    ASSERT_NO_FATAL_FAILURE(b.Ouvrir(base, "POSTEB", semaine));
    std::string ordre;
    const std::string fait = FaitDeuxPostesSuivis(a.Demander("fait"), ordre);
    ASSERT_FALSE(fait.empty());
    const std::string suivi = SuiviDeuxPostesSuivis(a.Demander("ajouter " + ordre + " reception"));
    ASSERT_FALSE(suivi.empty());
    ASSERT_EQ(b.Demander("synchro"), "ok");
    ASSERT_TRUE(b.MontreSuivi(fait, suivi));
    EXPECT_EQ(b.Demander("suivi " + suivi).substr(0, 2), "0 ") << "no sending";

    ASSERT_EQ(a.Demander("envoi " + suivi), "ok");
    const std::string envoi = a.Demander("suivi " + suivi);
    ASSERT_NE(envoi.substr(0, 2), "0 ") << "A gave it a sending";
    ASSERT_EQ(b.Demander("aucune " + suivi), "ok");
    const std::string attendu = envoi.substr(0, envoi.find(' ')) + " 0 ";
    for (PosteSuivis* s : {&a, &b}) {
        SCOPED_TRACE(s == &a ? "A" : "B");
        EXPECT_EQ(s->Demander("synchro"), "ok");
        EXPECT_EQ(s->Demander("suivi " + suivi), attendu) << "A's sending kept, the reception gone";
        EXPECT_TRUE(s->MontreSuivi(fait, suivi));
    }
    EXPECT_EQ(a.Lignes(), b.Lignes());
    EXPECT_EQ(a.Demander("messages"), "0");
    EXPECT_EQ(b.Demander("messages"), "0");
    a.Envoyer("fin");
    b.Envoyer("fin");
}

// B settles from its view a fact A settled since: the fact stays settled on both, nobody is asked.
TEST(DeuxPostesSuivis, FaitRegleSurARegleDepuisBSansActualiser) {
    ::essai::ConnexionDonnees profils;
    QTemporaryDir dossier;
    const std::string base = tvl::test::CopierBaseDemo(dossier);
    int semaine = 0;
    PosteSuivis a, b;
    ASSERT_NO_FATAL_FAILURE(a.Ouvrir(base, "POSTEA", semaine));
    ASSERT_NO_FATAL_FAILURE(b.Ouvrir(base, "POSTEB", semaine));
    std::string ordre;
    const std::string fait = FaitDeuxPostesSuivis(a.Demander("fait"), ordre);
    ASSERT_FALSE(fait.empty());
    EXPECT_EQ(a.Demander("regler " + ordre), "ok");
    EXPECT_EQ(a.Demander("regle " + ordre), "1");
    ASSERT_TRUE(b.MontreFait(fait));
    EXPECT_EQ(b.Demander("regler " + ordre), "ok");
    for (PosteSuivis* s : {&a, &b}) {
        SCOPED_TRACE(s == &a ? "A" : "B");
        EXPECT_EQ(s->Demander("synchro"), "ok");
        EXPECT_EQ(s->Demander("regle " + ordre), "1");
        EXPECT_FALSE(s->MontreFait(fait));
        EXPECT_EQ(s->Demander("messages"), "0");
    }
    EXPECT_EQ(a.Demander("fermer"), "ok");
    EXPECT_EQ(b.Demander("fermer"), "ok");
    PosteSuivis c;
    ASSERT_NO_FATAL_FAILURE(c.Ouvrir(base, "POSTEC", semaine));
    EXPECT_EQ(c.Demander("regle " + ordre), "1");
    c.Envoyer("fin");
    a.Envoyer("fin");
    b.Envoyer("fin");
}

} // namespace
#endif
