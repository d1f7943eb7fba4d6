// Two real stations of one shared base, the second acting on what it showed before the first one's
// change, without taking the changes in first: its write is refused with a message or merged with
// the other's, never lost, and both stations, and a third opening the base afterwards, agree.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "stations/ProcessusStation.h"

namespace {

class PosteEnRetard : public tvl::test::ProcessusStation {
public:
    PosteEnRetard() : ProcessusStation(TVL_STATION_TABLES) {}
};

// One new shared base opened by stations A and B.
struct DeuxPostesEnRetard {
    DeuxPostesEnRetard() {
        EXPECT_EQ(a.Demander("ouvrir " + base + " A"), "ok");
        EXPECT_EQ(b.Demander("ouvrir " + base + " B"), "ok");
    }
    // The answer of the same order on A (once it took the changes in), on B and on a station that
    // opens the base afterwards: the same, else the three.
    std::string Partout(const std::string& ordre) {
        EXPECT_EQ(a.Demander("synchro"), "ok");
        EXPECT_EQ(b.Demander("synchro"), "ok");
        PosteEnRetard c;
        EXPECT_EQ(c.Demander("ouvrir " + base + " C"), "ok");
        const std::string va = a.Demander(ordre), vb = b.Demander(ordre), vc = c.Demander(ordre);
        return va == vb && vb == vc ? va : "A " + va + " / B " + vb + " / C " + vc;
    }
    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    PosteEnRetard a, b;
};

// A mark typed on B in a test that B still shows open: A locked the test or closed the period of
// its link in the meantime. The mark is refused inside the bracket, with the reason, and nobody
// holds it.
TEST(StationsSansActualiser, NoteDansUnDevoirFermeEntreTemps) {
    const struct {
        const char* ordreA;
        const char* raison;
    } cas[] = {
        {"verrouiller_devoir {D} 1", "verrouill"},
        {"cloturer 6A 1", "pour ce service"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ordreA);
        DeuxPostesEnRetard p;
        ASSERT_EQ(p.a.Demander("eleve DUPONT Jean"), "ok");
        ASSERT_EQ(p.a.Demander("classe 6A"), "ok");
        ASSERT_EQ(p.a.Demander("matiere Histoire HIST"), "ok");
        const std::string devoir = p.a.Demander("devoir_classe 6A HIST 0");
        ASSERT_NE(devoir, "ko");
        ASSERT_EQ(p.b.Demander("synchro"), "ok");
        ASSERT_EQ(p.b.Demander("etat_devoir " + devoir).substr(0, 16), "libre modifiable");
        std::string ordre = c.ordreA;
        if (const auto d = ordre.find("{D}"); d != std::string::npos) ordre.replace(d, 3, devoir);
        ASSERT_EQ(p.a.Demander(ordre), "ok");
        // B still shows the test open: the entry's own check passes, the write is refused
        EXPECT_EQ(p.b.Demander("saisir_note DUPONT " + devoir + " 3072"), "ko");
        EXPECT_NE(p.b.Demander("message").find(c.raison), std::string::npos);
        EXPECT_EQ(p.Partout("notes_devoir " + devoir), "0");
        EXPECT_NE(p.Partout("etat_devoir " + devoir).find(" fige "), std::string::npos);
    }
}

// A mark changed on B where B still shows the mark as it was: created meanwhile on A (B's mark is
// refused, A's stays), deleted on A and its record taken by another pupil's mark (refused: the
// other pupil's mark is not touched), changed on A too (the last writer's value, on both).
TEST(StationsSansActualiser, NoteCreeeSupprimeeOuChangeeEntreTemps) {
    DeuxPostesEnRetard p;
    ASSERT_EQ(p.a.Demander("eleve DUPONT Jean"), "ok");
    ASSERT_EQ(p.a.Demander("eleve MARTIN Anne"), "ok");
    const std::string d = p.a.Demander("devoir");
    ASSERT_NE(d, "ko");
    ASSERT_EQ(p.b.Demander("synchro"), "ok");

    ASSERT_EQ(p.a.Demander("note DUPONT " + d + " 3122"), "ok");
    EXPECT_EQ(p.b.Demander("saisir_note DUPONT " + d + " 2560"), "ko");
    EXPECT_NE(p.b.Demander("message").find("autre poste"), std::string::npos);
    EXPECT_EQ(p.Partout("notes_devoir " + d), "1 1:DUPONT:" + d + ":3122");

    ASSERT_EQ(p.a.Demander("changer_note DUPONT " + d + " 4096"), "ok");
    EXPECT_EQ(p.b.Demander("changer_note DUPONT " + d + " 5120"), "ok");
    EXPECT_EQ(p.b.Demander("message"), "aucun");
    EXPECT_EQ(p.Partout("notes_devoir " + d), "1 1:DUPONT:" + d + ":5120");

    ASSERT_EQ(p.a.Demander("supprimer_note DUPONT " + d), "ok");
    ASSERT_EQ(p.a.Demander("note MARTIN " + d + " 2048"), "ok");
    const std::string martin = p.a.Demander("notes_devoir " + d);
    EXPECT_EQ(p.b.Demander("changer_note DUPONT " + d + " 4096"), "ko");
    EXPECT_NE(p.b.Demander("message").find("supprim"), std::string::npos);
    EXPECT_EQ(p.Partout("notes_devoir " + d), martin);
    EXPECT_NE(martin.find(":MARTIN:" + d + ":2048"), std::string::npos) << martin;
    EXPECT_EQ(p.Partout("notes_eleve DUPONT"), "0");
}

// The test dialog validated on B with a new comment, opened on the test as B held it before A
// locked it: the comment is written, the lock stays.
TEST(StationsSansActualiser, DialogueDuDevoirNeDeverrouillePas) {
    DeuxPostesEnRetard p;
    ASSERT_EQ(p.a.Demander("classe 6A"), "ok");
    ASSERT_EQ(p.a.Demander("matiere Histoire HIST"), "ok");
    const std::string devoir = p.a.Demander("devoir_classe 6A HIST 0");
    ASSERT_NE(devoir, "ko");
    ASSERT_EQ(p.b.Demander("synchro"), "ok");
    ASSERT_EQ(p.a.Demander("verrouiller_devoir " + devoir + " 1"), "ok");
    EXPECT_EQ(p.b.Demander("parametrer_devoir " + devoir + " Bilan"), "ok");
    EXPECT_EQ(p.Partout("etat_devoir " + devoir).substr(0, 16), "verrouille fige ");
    EXPECT_EQ(p.Partout("commentaire_devoir " + devoir), "Bilan");
}

// A pupil's card changed on A, then on B from the card as B held it before: two fields are both
// kept, whichever writer (one field, or the whole card as the identity screens write it); the same
// field changed on both is refused on B with a message naming the pupil as B showed him and the
// field, A's value kept.
TEST(StationsSansActualiser, FicheDUnEleveChangeeSurLesDeuxPostes) {
    const struct {
        const char* ordreA;
        const char* ordreB;
        const char* nomFinal;
        const char* fiche;  // name|first name|birth date|mobile|e-mail|password|first aid
        const char* refuse; // what B's refusal names (1252), nullptr when B's write goes
    } cas[] = {
        {"email_eleve DUPONT jean@ecole.fr", "nom_eleve DUPONT DURAND", "DURAND", "DURAND|Jean|0||jean@ecole.fr|*|0", nullptr},
        {"portable_eleve DUPONT 0611223344", "naissance_eleve DUPONT 40000", "DUPONT", "DUPONT|Jean|40000|0611223344||*|0", nullptr},
        {"nom_eleve DUPONT DURAND", "mdp_eleve DUPONT SECRET", "DURAND", "DURAND|Jean|0|||*|0", nullptr},
        {"portable_eleve DUPONT 0611223344", "secourisme_fiche DUPONT 1", "DUPONT", "DUPONT|Jean|0|0611223344||*|1", nullptr},
        {"portable_eleve DUPONT 0611223344", "portable_eleve DUPONT 0699887766", "DUPONT", "DUPONT|Jean|0|0611223344||*|0",
         "\xC9l\xE8ve DUPONT Jean, t\xE9l\xE9phone portable : "},
        {"nom_eleve DUPONT MARTIN", "nom_eleve DUPONT DURAND", "MARTIN", "MARTIN|Jean|0|||*|0", "\xC9l\xE8ve DUPONT Jean, nom : "},
        {"naissance_eleve DUPONT 40000", "naissance_eleve DUPONT 40001", "DUPONT", "DUPONT|Jean|40000|||*|0",
         "\xC9l\xE8ve DUPONT Jean, date de naissance : "},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.ordreA) + " / " + c.ordreB);
        DeuxPostesEnRetard p;
        ASSERT_EQ(p.a.Demander("eleve DUPONT Jean"), "ok");
        ASSERT_EQ(p.b.Demander("synchro"), "ok");
        ASSERT_EQ(p.a.Demander(c.ordreA), "ok");
        EXPECT_EQ(p.b.Demander(c.ordreB), c.refuse ? "ko" : "ok");
        const std::string message = p.b.Demander("message");
        if (c.refuse) {
            EXPECT_EQ(message.substr(0, std::strlen(c.refuse)), c.refuse) << message;
            EXPECT_NE(message.find("autre poste"), std::string::npos) << message;
        } else {
            EXPECT_EQ(message, "aucun");
        }
        EXPECT_EQ(p.Partout(std::string("fiche_eleve ") + c.nomFinal), c.fiche);
    }
}

// A guardian's and a teacher's card: a field changed on A, another on B from the card as B held
// it, the guardians' and teachers' screens writing the whole card: both kept.
TEST(StationsSansActualiser, ResponsableEtProfesseurChangesSurLesDeuxPostes) {
    DeuxPostesEnRetard p;
    ASSERT_EQ(p.a.Demander("famille MARTIN MARTINE"), "ok");
    ASSERT_EQ(p.a.Demander("professeur MARTIN Anne"), "ok");
    ASSERT_EQ(p.b.Demander("synchro"), "ok");
    ASSERT_EQ(p.a.Demander("email_resp MARTIN 1 paul@famille.fr"), "ok");
    ASSERT_EQ(p.a.Demander("mdpprof MARTIN Anne SECRET"), "ok");
    EXPECT_EQ(p.b.Demander("portable_resp MARTIN 1 0611223344"), "ok");
    EXPECT_EQ(p.b.Demander("renommer_prof MARTIN Anne DURAND"), "ok");
    EXPECT_EQ(p.Partout("responsable MARTIN 1"), "MARTIN|0611223344|0|paul@famille.fr|0|0|MARTIN");
    const std::string profs = p.Partout("professeurs");
    EXPECT_NE(profs.find(" DURAND:SECRET:"), std::string::npos) << profs;
    EXPECT_EQ(profs.find("MARTIN"), std::string::npos) << profs;
}

// An absence changed on both stations, B from the absence as it held it: its end closed on B
// keeps the settled flag set on A; the end set on both is refused on B, naming the pupil's absence
// and its end, A's kept.
TEST(StationsSansActualiser, AbsenceChangeeSurLesDeuxPostes) {
    const struct {
        const char* ordreA;
        const char* ordreB;
        const char* attendu;
        const char* refuse; // the message of B's refusal, nullptr when B's write goes
    } cas[] = {
        {"regler_absence DURAND 12 1", "fermer_absence DURAND 12 17", "1 12-17:1", nullptr},
        {"fermer_absence DURAND 12 17", "fermer_absence DURAND 12 20", "1 12-17:0",
         "Absence de DURAND Paul, fin : modifi\xE9 entre-temps sur un autre poste. Votre modification n'est pas "
         "enregistr\xE9" "e, celle de l'autre poste est gard\xE9" "e."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.ordreA) + " / " + c.ordreB);
        DeuxPostesEnRetard p;
        ASSERT_EQ(p.a.Demander("quinzaine"), "ok");
        ASSERT_EQ(p.b.Demander("quinzaine"), "ok");
        ASSERT_EQ(p.a.Demander("eleve DURAND Paul"), "ok");
        ASSERT_EQ(p.a.Demander("absence DURAND 12 -1"), "ok");
        ASSERT_EQ(p.b.Demander("synchro"), "ok");
        ASSERT_EQ(p.a.Demander(c.ordreA), "ok");
        EXPECT_EQ(p.b.Demander(c.ordreB), c.refuse ? "ko" : "ok");
        EXPECT_EQ(p.b.Demander("message"), c.refuse ? c.refuse : "aucun");
        EXPECT_EQ(p.Partout("reglement_absences"), c.attendu);
    }
}

// An absence typed on B for a pupil that A deleted meanwhile: refused on B with a message, made
// for no one (nor for a pupil that took his place), and no station holds it.
TEST(StationsSansActualiser, AbsencePourUnEleveSupprimeEntreTemps) {
    DeuxPostesEnRetard p;
    ASSERT_EQ(p.a.Demander("quinzaine"), "ok");
    ASSERT_EQ(p.b.Demander("quinzaine"), "ok");
    ASSERT_EQ(p.a.Demander("eleve DURAND Paul"), "ok");
    ASSERT_EQ(p.b.Demander("synchro"), "ok");
    ASSERT_EQ(p.a.Demander("supprimer_eleves"), "ok");
    ASSERT_EQ(p.a.Demander("eleve MARTIN Luc"), "ok");
    EXPECT_EQ(p.b.Demander("absence DURAND 12 -1"), "ko");
    EXPECT_EQ(p.b.Demander("message"), tvl::TraduireCle("TvlAbsenceEleveSupprimeAutrePoste"));
    EXPECT_EQ(p.Partout("reglement_absences"), "0");
}

// The profiles file: a user made on each station, each from the users base it read before the
// other's: the file written by each keeps the other's user, and every station reading it agrees.
TEST(StationsSansActualiser, UtilisateurCreeSurChaquePoste) {
    QTemporaryDir dossier;
    const std::string profils = dossier.path().toStdString() + "/Profils.tvp";
    PosteEnRetard a, b;
    ASSERT_EQ(a.Demander("profils " + profils), "ok");
    ASSERT_EQ(b.Demander("profils " + profils), "ok");
    ASSERT_EQ(a.Demander("utilisateurs"), "2 INV SPR");
    ASSERT_EQ(a.Demander("utilisateur DUP"), "ok");
    EXPECT_EQ(b.Demander("utilisateurs"), "2 INV SPR") << "B has not read the file again";
    ASSERT_EQ(b.Demander("utilisateur MAR"), "ok");
    EXPECT_EQ(b.Demander("utilisateurs"), "4 DUP INV MAR SPR");
    ASSERT_EQ(a.Demander("utilisateur LEG"), "ok");
    const std::string tous = "5 DUP INV LEG MAR SPR";
    EXPECT_EQ(a.Demander("utilisateurs"), tous);
    for (PosteEnRetard* s : {&a, &b}) {
        ASSERT_EQ(s->Demander("profils " + profils), "ok");
        EXPECT_EQ(s->Demander("utilisateurs"), tous);
    }
    PosteEnRetard c;
    ASSERT_EQ(c.Demander("profils " + profils), "ok");
    EXPECT_EQ(c.Demander("utilisateurs"), tous);
}

// The answer of "groupes_utilisateurs" once the groups given ("name:codes") are added to it and
// those named in `sans` taken out.
std::string GroupesUtilisateursAttendus(const std::string& debut, const std::vector<std::string>& avec,
                                        const std::vector<std::string>& sans = {}) {
    std::istringstream lu(debut);
    size_t nombre = 0;
    lu >> nombre;
    std::vector<std::string> jetons;
    for (std::string j; lu >> j;)
        if (std::find(sans.begin(), sans.end(), j.substr(0, j.find(':'))) == sans.end()) jetons.push_back(j);
    jetons.insert(jetons.end(), avec.begin(), avec.end());
    std::sort(jetons.begin(), jetons.end());
    std::string s = std::to_string(nombre + avec.size() - sans.size());
    for (const std::string& j : jetons) s += ' ' + j;
    return s;
}

// The profiles file: a group with its user made on B, then one made on A, which read the file
// before B's (the two groups get the same next Ident): A's write keeps B's group with its user in
// it, B's next write, without reading again, keeps A's, and every station reading the file agrees.
// Then a group that A deletes without reading the group B made meanwhile: A's write keeps B's and
// leaves the deleted one out.
TEST(StationsSansActualiser, GroupeUtilisateursCreeSurChaquePoste) {
    QTemporaryDir dossier;
    const std::string profils = dossier.path().toStdString() + "/Profils.tvp";
    PosteEnRetard a, b;
    ASSERT_EQ(a.Demander("profils " + profils), "ok");
    ASSERT_EQ(b.Demander("profils " + profils), "ok");
    const std::string debut = a.Demander("groupes_utilisateurs");
    ASSERT_EQ(b.Demander("groupe_utilisateur Intendance INT"), "ok");
    EXPECT_EQ(a.Demander("groupes_utilisateurs"), debut) << "A has not read the file again";
    ASSERT_EQ(a.Demander("groupe_utilisateur Cantine CAN"), "ok");
    EXPECT_EQ(a.Demander("groupes_utilisateurs"), GroupesUtilisateursAttendus(debut, {"Cantine:CAN", "Intendance:INT"}));
    ASSERT_EQ(b.Demander("groupe_utilisateur Foyer FOY"), "ok");
    const std::string tous = GroupesUtilisateursAttendus(debut, {"Cantine:CAN", "Foyer:FOY", "Intendance:INT"});
    EXPECT_EQ(b.Demander("groupes_utilisateurs"), tous);
    PosteEnRetard c;
    for (PosteEnRetard* s : {&a, &b, &c}) {
        ASSERT_EQ(s->Demander("profils " + profils), "ok");
        EXPECT_EQ(s->Demander("groupes_utilisateurs"), tous);
        EXPECT_EQ(s->Demander("utilisateurs"), "5 CAN FOY INT INV SPR");
    }

    ASSERT_EQ(b.Demander("groupe_utilisateur Club CLU"), "ok");
    ASSERT_EQ(a.Demander("supprimer_groupe_utilisateurs Intendance"), "ok");
    // INT is left without a group (the programs that remove such users at load do so)
    const std::string apres = GroupesUtilisateursAttendus(tous, {"Club:CLU"}, {"Intendance"});
    EXPECT_EQ(a.Demander("groupes_utilisateurs"), apres);
    PosteEnRetard d;
    for (PosteEnRetard* s : {&a, &b, &d}) {
        ASSERT_EQ(s->Demander("profils " + profils), "ok");
        EXPECT_EQ(s->Demander("groupes_utilisateurs"), apres);
    }
}

} // namespace
