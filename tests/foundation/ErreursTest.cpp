#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Erreurs.h"
#include "foundation/Temporaires.h"
#include "foundation/TraiterInstance.h"
#include "platform/rtl/Exceptions.h"

using namespace tvl;

namespace {

std::vector<uint8_t> HexErreurs(const std::string& h) {
    std::vector<uint8_t> r;
    for (size_t i = 0; i < h.size(); ++i) {
        if (h[i] == ' ') continue;
        r.push_back(static_cast<uint8_t>(std::stoi(h.substr(i, 2), nullptr, 16)));
        ++i;
    }
    return r;
}

void Repos() { TServicesApplication::ExecuterServices(); }

// Forme d'un arbre : "message(enfant,enfant)".
std::string Forme(TArbre* a) {
    std::string s = a->InheritsFrom(TErreur::Classe()) ? static_cast<TErreur*>(a)->GetMessage() : "*";
    if (a->NombreFils()) {
        s += "(";
        for (int32_t i = 0; i < a->NombreFils(); ++i) s += (i ? "," : "") + Forme(a->Fils(i));
        s += ")";
    }
    return s;
}

// Le nœud est-il libéré au prochain repos ?
bool EstInscrit(TArbreTemporaire* a) { return a->EstEnregistre(); }

} // namespace

TEST(Erreurs, AjouterFils) {
    auto* r = new TErreur("r");
    auto* a = new TErreur("a");
    EXPECT_EQ(r->AjouterFils(nullptr), -1);
    EXPECT_EQ(r->AjouterFils(r), -1);
    EXPECT_EQ(r->AjouterFils(a), 0);
    EXPECT_EQ(r->AjouterFils(a), -1);
    EXPECT_EQ(r->NombreFils(), 1);
    EXPECT_FALSE(EstInscrit(a));  // son parent le possède
    EXPECT_TRUE(EstInscrit(r));

    // Déplacement vers un autre parent : retiré du premier, toujours vivant.
    auto* autre = new TErreur("autre");
    a->RattacherA(autre);
    EXPECT_EQ(r->NombreFils(), 0);
    EXPECT_EQ(a->Pere(), autre);
    EXPECT_EQ(Forme(autre), "autre(a)");
    Repos();  // r et autre (racines) sont ramassés, a avec autre
}

TEST(Erreurs, AncetreAjouteCommeEnfant) {
    auto* p = new TErreur("p");
    auto* c = new TErreur("c");
    auto* n = new TErreur("n");
    c->RattacherA(p);
    n->RattacherA(c);
    // c, ancêtre de n, devient son enfant : n prend d'abord la place de c sous p.
    EXPECT_EQ(n->AjouterFils(c), 0);
    EXPECT_EQ(Forme(p), "p(n(c))");
    EXPECT_FALSE(c->Contient(n));
    Repos();
}

TEST(Erreurs, RetirerFils) {
    auto* r = new TErreur("r");
    auto* a = new TErreur("a");
    auto* b = new TErreur("b");
    auto* etranger = new TErreur("x");
    a->RattacherA(r);
    b->RattacherA(a);
    EXPECT_FALSE(r->RetirerFils(etranger));
    EXPECT_EQ(Forme(r), "r(a(b))");
    EXPECT_TRUE(r->RetirerFils(b));  // petit-enfant : détaché de son propre parent
    EXPECT_EQ(Forme(r), "r(a)");
    EXPECT_EQ(b->Pere(), nullptr);
    EXPECT_TRUE(EstInscrit(b));  // détaché : temporaire à nouveau
    Repos();
}

TEST(Erreurs, RamassageDesRacines) {
    int vivants = 0;
    struct TSonde : TErreur {
        int* v;
        TSonde(int* v, const char* m) : TErreur(m), v(v) { ++*v; }
        ~TSonde() override { --*v; }
    };
    auto* gardee = new TSonde(&vivants, "gardee");
    gardee->Desenregistrer();  // l'appelant la garde
    new TSonde(&vivants, "seule");
    (new TSonde(&vivants, "cause"))->RattacherA(gardee);
    EXPECT_EQ(vivants, 3);
    Repos();
    EXPECT_EQ(vivants, 2);
    delete gardee;
    EXPECT_EQ(vivants, 0);
}

TEST(Erreurs, OctetsDUneErreur) {
    auto* e = new TErreur("x");
    rtl::MemoryStream m;
    TBinaryFormatter f(&m);
    f.EcrireObjet(e, nullptr);
    // "TErreur", "NIL", "x", 0 enfant.
    EXPECT_EQ(m.Bytes(), HexErreurs("07000000 54457272657572 03000000 4E494C 01000000 78 00000000"));
    Repos();
}

TEST(Erreurs, ArbreEcritPuisRelu) {
    auto* r = new TErreur("Op.Racine");
    auto* a = new TErreur("a");
    auto* b = new TErreur("b");
    a->RattacherA(r);
    b->RattacherA(r);
    (new TErreur("a1"))->RattacherA(a);
    (new TErreur("\xE9tape"))->RattacherA(a);
    rtl::MemoryStream m;
    TBinaryFormatter f(&m);
    f.EcrireObjet(r, nullptr);
    m.SetPosition(0);
    std::unique_ptr<TObjet> lu(f.LireObjet(nullptr));
    auto* e = Transtyper<TErreur>(lu.get());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(Forme(e), "Op.Racine(a(a1,\xE9tape),b)");
    EXPECT_FALSE(e->EstEnregistre());  // relu sans constructeur : le lecteur le possède
    Repos();
}

TEST(Erreurs, FluxDArbreIllisibles) {
    const char* cas[] = {
        "07000000 54457272657572 03000000 4E494C 01000000 78 FFFFFFFF",  // nombre d'enfants négatif
        "07000000 54457272657572 03000000 4E494C 01000000 78 FFFFFF7F",  // nombre énorme, rien derrière
        "07000000 54457272657572 03000000 4E494C 01000000 78 01000000 07000000 5445727265",  // enfant coupé
        "07000000 54457272657572 03000000 4E494C 05000000 78",  // message coupé
    };
    for (const char* h : cas) {
        rtl::MemoryStream m(HexErreurs(h));
        TBinaryFormatter f(&m);
        EXPECT_THROW(delete f.LireObjet(nullptr), rtl::EReadError) << h;
    }
    // Un enfant qui n'est pas un arbre : un flux faux, refusé comme les autres, rien ne reste.
    TGestionnaireNomsDeClasse::EnregistrerClasse(TCustomSerializable::Classe());
    rtl::MemoryStream m(HexErreurs("07000000 54457272657572 03000000 4E494C 01000000 78 01000000"
                            "13000000 54437573746F6D53657269616C697A61626C65 03000000 4E494C"));
    TBinaryFormatter f(&m);
    EXPECT_THROW(delete f.LireObjet(nullptr), rtl::EReadError);
}

TEST(Erreurs, TexteDeTrace) {
    auto* e = new TErreur("racine");
    (new TErreur("cause"))->RattacherA(e);
    EXPECT_EQ(e->TexteDeTrace(), "TErreur\r\n  FMessage = racine\r\n  TErreur\r\n    FMessage = cause\r\n");
    Supports<ITracable>(e)->SetTraceActive(false);
    EXPECT_EQ(e->TexteDeTrace(), "");
    EXPECT_EQ(Supports<ITracable>(e)->Objet(), e);
    Repos();
}

TEST(Erreurs, ParcourirFilsEtVisiteurs) {
    auto* r = new TErreur("r");
    for (const char* m : {"a", "b", "c"}) (new TErreur(m))->RattacherA(r);
    auto* compte = new TCompterInstances;
    EXPECT_FALSE(r->ParcourirFils(compte));
    EXPECT_EQ(compte->Nombre(), 3);
    auto* traces = new TTracerInstance(0, true, nullptr);
    r->ParcourirFils(traces);
    EXPECT_EQ(traces->Texte(), "TErreur\r\n  FMessage = a\r\n\r\nTErreur\r\n  FMessage = b\r\n\r\nTErreur\r\n  FMessage = c\r\n");
    struct TArret : TCustomTraiterInstance {
        int vus = 0;
        bool Traiter(TObjet*) override { return ++vus == 2; }
    };
    auto* arret = new TArret;
    EXPECT_TRUE(r->ParcourirFils(arret));
    EXPECT_EQ(arret->vus, 2);
    Repos();  // visiteurs et arbre ramassés
}

TEST(Erreurs, AjouterCause) {
    TErreur* racine = nullptr;
    AjouterCause(racine, "T.Op", nullptr);
    EXPECT_EQ(racine, nullptr);
    AjouterCause(racine, "T.Op", new TErreur("e1"));
    AjouterCause(racine, "T.Op", new TErreur("e2"));
    EXPECT_EQ(Forme(racine), "T.Op(e1,e2)");
    Repos();
}
