#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Verification.h"
#include "platform/rtl/Exceptions.h"

using namespace tvl;

namespace {

void ReposVerification() { TServicesApplication::ExecuterServices(); }

class TVerifiableEssai : public TCustomVerifiable {
public:
    explicit TVerifiableEssai(const char* echec = nullptr) : TCustomVerifiable(true), echec_(echec) {}
    void Verifier(TypeOptions options, TErreur*& erreur) override {
        ++verifications;
        if (echec_) erreur = new TErreur(echec_);
        else TCustomVerifiable::Verifier(options, erreur);
    }
    const char* echec_;
    int verifications = 0;
};

std::vector<std::string> journalVerification;

class TApplicationEssai : public TApplicationDBVelmar {
public:
    bool RecevoirEvenement(TObjet* emetteur, TypeEventId id, void* donnee) override {
        if (id == TServiceVerifiables::EvenementErreurVerification()) journalVerification.push_back("erreur");
        else if (id == TServiceVelmar::EvenementEtatModifie()) journalVerification.push_back("etat");
        else if (id == TServiceVelmar::EvenementExecute()) journalVerification.push_back("execute");
        return TApplicationDBVelmar::RecevoirEvenement(emetteur, id, donnee);
    }
};

} // namespace

TEST(Verification, VerifierLesElements) {
    TCustomVerifiable racine(true);
    racine.Add(new TVerifiableEssai("a"));
    racine.Add(new TVerifiableEssai());
    racine.Add(new TVerifiableEssai("b"));

    TErreur* e = nullptr;
    racine.Verifier(1u << OV_AvecCorrection, e);  // 2 face à 13 : rien de commun
    EXPECT_EQ(e, nullptr);
    racine.Verifier(1u << OV_Globale, e);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetMessage(), "TCustomVerifiable.Verifier");
    ASSERT_EQ(e->NombreFils(), 2);
    EXPECT_EQ(static_cast<TErreur*>(e->Fils(1))->GetMessage(), "b");

    racine.SetVerificationActive(false);
    TErreur* e2 = nullptr;
    racine.Verifier(0xF, e2);
    EXPECT_EQ(e2, nullptr);
    ReposVerification();
}

TEST(Verification, TexteDesOptions) {
    EXPECT_EQ(TChaineVerification::TexteOptions(6), "[OV_AvecCorrection..OV_AvecTrace]");
    EXPECT_EQ(TChaineVerification::TexteOptions(13), "[OV_Globale,OV_AvecTrace..OV_AvecMessage]");
    EXPECT_EQ(TChaineVerification::NomOption(-1), "Inconnu");
}

TEST(Verification, ServiceDeLApplication) {
    TApplicationEssai app;
    TServiceVerifiables* s = TServiceVerifiablesApplication::Service();
    s->SetActif(true);
    EXPECT_EQ(s->GetRang(), 0);
    EXPECT_EQ(s->GetNom(), "ServiceVerifiablesApplication");

    TCustomCollectable pasVerifiable(true);
    EXPECT_FALSE(TServiceVerifiablesApplication::Ajouter(Supports<IInterface>(&pasVerifiable)));

    TVerifiableEssai bon, mauvais("casse");
    EXPECT_TRUE(TServiceVerifiablesApplication::Ajouter(Supports<IInterface>(&bon)));
    EXPECT_TRUE(TServiceVerifiablesApplication::Ajouter(Supports<IInterface>(&mauvais)));
    EXPECT_FALSE(TServiceVerifiablesApplication::Ajouter(Supports<IInterface>(&bon)));

    journalVerification.clear();
    ReposVerification();
    EXPECT_EQ(journalVerification, (std::vector<std::string>{"erreur", "etat", "execute"}));
    EXPECT_FALSE(s->GetActif());
    const int avant = mauvais.verifications;
    ReposVerification();  // service arrêté : plus de vérification
    EXPECT_EQ(mauvais.verifications, avant);

    EXPECT_TRUE(TServiceVerifiablesApplication::Retirer(Supports<IInterface>(&bon)));
    EXPECT_TRUE(TServiceVerifiablesApplication::Retirer(Supports<IInterface>(&mauvais)));
    s->SetActif(true);
    ReposVerification();
}

TEST(Verification, EvenementDErreurPortantAutreChose) {
    TApplicationDBVelmar app;
    TServiceVerifiables* s = TServiceVerifiablesApplication::Service();
    TCustomCollectable intrus(true);
    EXPECT_THROW(app.RecevoirEvenement(s, TServiceVerifiables::EvenementErreurVerification(), static_cast<TObjet*>(&intrus)),
                 rtl::EInvalidCast);
    EXPECT_TRUE(app.RecevoirEvenement(s, TServiceVerifiables::EvenementErreurVerification(), nullptr));
}

TEST(Verification, DelegueDeVerification) {
    struct TTable {
        int appels = 0;
        void Verifier(TypeOptions, TErreur*& e) {
            ++appels;
            e = new TErreur("table");
        }
    } table;
    _TDELEGUE_VERIFIABLE_<TTable> d(&table);
    TErreur* e = nullptr;
    Supports<IVerifiable>(&d)->Verifier(1, e);
    EXPECT_EQ(table.appels, 1);
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(d.OwnsObjects());
    ReposVerification();
}

TEST(ApplicationVelmar, NomDeLExecutable) {
    TApplicationVelmar a;
    EXPECT_EQ(a.NomExecutable(), "test_foundation");
    EXPECT_TRUE(a.RecevoirEvenement(nullptr, 1, nullptr));
}
