#include <gtest/gtest.h>

#include <string>

#include "foundation/Erreurs.h"
#include "foundation/Temporaires.h"

using namespace tvl;

namespace {
int liberesTemporaires = 0;
class TTemp : public TObjetTemporaire {
public:
    explicit TTemp(bool enregistrer) : TObjetTemporaire(enregistrer) {}
    ~TTemp() override { ++liberesTemporaires; }
};

// Un temporaire dont le destructeur en crée un autre.
class TEnchaine : public TObjetTemporaire {
public:
    TEnchaine() : TObjetTemporaire(true) {}
    ~TEnchaine() override { new TTemp(true); }
};

void ReposTemporaires() { TServicesApplication::ExecuterServices(); }

class TCollectableEssai : public TCustomCollectable {
public:
    explicit TCollectableEssai(const char* echec = nullptr) : TCustomCollectable(true), echec_(echec) {}
    void Collecter(TypeOptions options, TErreur*& erreur) override {
        if (echec_) erreur = new TErreur(echec_);
        else TCustomCollectable::Collecter(options, erreur);
    }
    const char* echec_;
};
} // namespace

TEST(Temporaires, RamassageAuRepos) {
    liberesTemporaires = 0;
    auto* garde = new TTemp(false);
    new TTemp(true);
    auto* deuxFois = new TTemp(true);
    deuxFois->Enregistrer();
    delete new TTemp(true);  // libéré par son appelant : pas une seconde fois
    EXPECT_EQ(liberesTemporaires, 1);
    ReposTemporaires();
    EXPECT_EQ(liberesTemporaires, 3);
    ReposTemporaires();
    EXPECT_EQ(liberesTemporaires, 3);
    delete garde;
    new TEnchaine;  // le temporaire créé pendant la passe est libéré dans la même passe
    liberesTemporaires = 0;
    ReposTemporaires();
    EXPECT_EQ(liberesTemporaires, 1);
    EXPECT_EQ(TRamasseMiettes::Service()->Nombre(), 0);
}

TEST(Temporaires, CollectableInscritNEstPlusCollecte) {
    auto* c = new TCustomCollectable(true);
    TRamasseMiettes::Ajouter(c);
    EXPECT_FALSE(c->GetCollecteActive());
    ReposTemporaires();
}

TEST(Temporaires, Collecter) {
    TCustomCollectable racine(true);
    racine.Add(new TCollectableEssai("a"));
    racine.Add(new TCollectableEssai());
    racine.Add(new TCollectableEssai("b"));
    int erreursSignalees = 0;
    racine.SurErreur = [&](ICollectable*, TErreur*) { ++erreursSignalees; };

    TErreur* e = nullptr;
    racine.Collecter(1u << OC_AvecDestruction, e);  // aucune option commune
    EXPECT_EQ(e, nullptr);
    racine.Collecter(1u << OC_Globale, e);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetMessage(), "TCustomCollectable.Collecter");
    ASSERT_EQ(e->NombreFils(), 2);
    EXPECT_EQ(static_cast<TErreur*>(e->Fils(0))->GetMessage(), "a");
    EXPECT_EQ(static_cast<TErreur*>(e->Fils(1))->GetMessage(), "b");
    EXPECT_EQ(erreursSignalees, 1);

    racine.SetCollecteActive(false);
    TErreur* e2 = nullptr;
    racine.Collecter(0xF, e2);
    EXPECT_EQ(e2, nullptr);
    ReposTemporaires();  // l'arbre non gardé est ramassé
}

TEST(Temporaires, TexteDesOptions) {
    struct Cas {
        TypeOptions options;
        const char* texte;
    };
    const Cas cas[] = {
        {13, "[OC_Globale,OC_AvecTrace..OC_AvecMessage]"},
        {15, "[OC_Globale..OC_AvecMessage]"},
        {2, "[OC_AvecDestruction]"},
        {0, "[]"},
        {5, "[OC_Globale,OC_AvecTrace]"},
        {6, "[OC_AvecDestruction..OC_AvecTrace]"},
    };
    for (const Cas& c : cas) EXPECT_EQ(TChaineCollectable::TexteOptions(c.options), c.texte);
    EXPECT_EQ(TChaineCollectable::NomOption(7), "Inconnu");
}

TEST(Temporaires, TraceDUnCollectable) {
    TCustomCollectable c(true);
    TCustomTraceur t;
    EXPECT_EQ(c.Tracer(0, &t),
              "TCustomCollectable\r\n  CollecteActive = True\r\n  Options = [OC_Globale,OC_AvecTrace..OC_AvecMessage]\r\n");
    // Le traceur a reçu la ligne des options avant celle du drapeau.
    auto* m = static_cast<rtl::MemoryStream*>(t.Flux());
    const std::string flux(m->Bytes().begin(), m->Bytes().end());
    EXPECT_LT(flux.find("Options"), flux.find("CollecteActive"));
    Supports<ITracable>(&c)->SetTraceActive(false);
    EXPECT_EQ(c.TexteDeTrace(), "");
}
