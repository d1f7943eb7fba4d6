#pragma once
// Ce que partagent les essais des écrans des responsables : une petite base (deux classes, une
// fratrie qui partage sa fiche de responsables, une élève sans responsables, une autre famille à
// deux responsables) et un utilisateur qui répond au clavier aux saisies sur place.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "controls/VclSaisie.h"
#include "dialogs/Attente.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl::essai {

struct BaseResponsables {
    uint32_t Classe6A = 0, Classe5B = 0;
    // Marie (6A) et Paul (5B) partagent la fiche Famille (DURAND Anne, pas de second responsable) ;
    // Julie (6A) n'a pas de fiche ; Luc (5B) a la fiche AutreFamille (BERNARD Pierre et BERNARD).
    uint32_t Marie = 0, Paul = 0, Julie = 0, Luc = 0;
    uint32_t Famille = 0, AutreFamille = 0;
};

// Une fiche de responsables créée et liée à l'élève ; son numéro (0 en cas d'échec).
inline uint32_t LierResponsables(uint32_t eleve, const char* nom1, const char* prenom1, const char* nom2) {
    Responsables r;
    ResponsablesInitialiserEnregistrement(r);
    r.R[0].Nom.Affecter(nom1);
    r.R[0].Prenoms.Affecter(prenom1);
    r.R[1].Nom.Affecter(nom2);
    if (!StockageAllerAuRecord(UniteEleves().Table(), eleve) || !EleveEnregistrerResponsables(r)) return 0;
    StockageAllerAuRecord(UniteEleves().Table(), eleve);
    return EleveCourant().Responsables;
}

// Sur la base ouverte ; la dernière fiche est nulle quand quelque chose a échoué.
inline BaseResponsables ConstruireBaseResponsables() {
    BaseResponsables b;
    auto eleve = [](const char* nom, const char* prenom, uint32_t classe) {
        return CreerEleve(nom, prenom, classe, 39000) ? StockageNumeroRecordCourant(UniteEleves().Table()) : 0u;
    };
    if (!CreerClasse("6A")) return b;
    b.Classe6A = StockageNumeroRecordCourant(UniteClasses().Table());
    if (!CreerClasse("5B")) return b;
    b.Classe5B = StockageNumeroRecordCourant(UniteClasses().Table());
    b.Marie = eleve("DURAND", "Marie", b.Classe6A);
    b.Paul = eleve("DURAND", "Paul", b.Classe5B);
    b.Julie = eleve("MARTIN", "Julie", b.Classe6A);
    b.Luc = eleve("BERNARD", "Luc", b.Classe5B);
    b.Famille = LierResponsables(b.Marie, "DURAND", "Anne", "");
    if (!b.Famille || !StockageAllerAuRecord(UniteEleves().Table(), b.Paul) || !ModifierResponsablesEleve(b.Famille, false)) return b;
    b.AutreFamille = LierResponsables(b.Luc, "BERNARD", "Pierre", "BERNARD");
    return b;
}

// Chaque nouvelle saisie simple reçoit le texte suivant (vide : le texte proposé est gardé) puis sa
// touche ; ensuite, Échap.
class Saisies {
public:
    struct Geste {
        std::string Texte;
        Qt::Key Touche;
        bool Garder = false;
    };
    explicit Saisies(std::deque<Geste> gestes) : gestes_(std::move(gestes)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
            champ->setProperty("tvlRepondu", true);
            ++reponses;
            if (gestes_.empty()) return QTest::keyClick(champ, Qt::Key_Escape);
            const Geste g = gestes_.front();
            gestes_.pop_front();
            vus.push_back(champ->text().toStdString());
            if (!g.Garder) {
                champ->selectAll();
                QTest::keyClick(champ, Qt::Key_Delete);
                QTest::keyClicks(champ, QString::fromLatin1(g.Texte.c_str()));
            }
            QTest::keyClick(champ, g.Touche);
        });
        minuteur_.start(5);
    }
    // Attend (cinq secondes au plus) que n saisies aient reçu leur réponse ; sinon l'essai échoue.
    void Attendre(int n) {
        TVL_ATTENDRE_QUE(reponses >= n);
        EXPECT_GE(reponses, n) << "saisies restées sans réponse";
        QApplication::processEvents();
    }
    int reponses = 0;
    std::vector<std::string> vus; // le texte de départ de chaque saisie

private:
    std::deque<Geste> gestes_;
    QTimer minuteur_;
};

} // namespace tvl::essai

// Dans tvl, cet espace cache ::essai, qui tient les autres aides des essais (la garde des crochets,
// le dossier des artefacts) : `essai::` les atteint aussi par lui.
namespace essai {}
namespace tvl::essai {
using namespace ::essai;
}
