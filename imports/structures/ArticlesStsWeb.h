#pragma once
// Staging articles of the staff extract: its parameters, nomenclatures, individuals with their
// head-teacher assignments and disciplines, and its structure (divisions and groups with their
// MEF memberships and services, each service with its teachers). The classes are described by
// their column tables like those of the pupils extract; only the conversions the pupils extract
// never needs (whole numbers and flags read from the file) are added here.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "imports/eleves/ArticlesSconet.h"

namespace tvl {

class TArticleDbXMLStsWeb : public TArticleDbXMLSconetDecrit {
    TVL_CLASSE(TArticleDbXMLStsWeb)
public:
    TErreurStatut* Convertir(int32_t colonne, const std::string& texte) override;
    // The transfer of the class into the school base, registered by the transfer unit.
    TErreurStatut* Transferer() override;
};

// The transfer of one staging class, registered beside the model so that the model knows nothing
// of the school base.
using TransfertArticleStsWeb = std::function<TErreurStatut*(TArticleDbXMLStsWeb&)>;
void EnregistrerTransfertStsWeb(ClasseRef classe, TransfertArticleStsWeb transfert);

#define TVL_ARTICLE_STSWEB(Nom, ...)                                                                        \
    class Nom : public ::tvl::TArticleDbXMLStsWeb {                                                        \
        TVL_CLASSE(Nom)                                                                                     \
    public:                                                                                                 \
        const ::tvl::TDescriptionSconet& Description() const override;                                      \
        __VA_ARGS__                                                                                         \
    };

TVL_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTUaj, static constexpr int32_t kCode = 1, kDenomPrinc = 3, kDenomCompl = 4,
                   kCodeCategorie = 6, kAdresse = 8, kCommune = 9, kCodePostal = 10, kTelephone = 13;
                   void DefinirAssociations(TDbXMLReader& lecteur) const override;)
TVL_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTUajAcademie, static constexpr int32_t kCode = 1, kLibelle = 2;)
TVL_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTAnneeScolaire, static constexpr int32_t kAnnee = 1, kDateDebut = 2, kDateFin = 3;)
TVL_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTTypeAHE)
TVL_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTCivilite, static constexpr int32_t kCode = 1, kLibelleCourt = 2;)
TVL_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTMefStat4)
TVL_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTTauxPond)
TVL_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTModCours)
TVL_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTContrat)
TVL_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTMatiere, static constexpr int32_t kCode = 1, kCodeGestion = 2, kLibelleCourt = 3;)
TVL_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTMef, static constexpr int32_t kCode = 1, kFormation = 2, kSpecialite = 3,
                   kLibelleEdition = 5;)
TVL_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTMefAppartenance)
TVL_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTProgramme)
TVL_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTIndividu, static constexpr int32_t kTypeRessource = 1, kId = 2, kSexe = 3,
                   kCivilite = 4, kNomUsage = 5, kPrenom = 7, kGrade = 9, kFonction = 10;
                   void DefinirAssociations(TDbXMLReader& lecteur) const override;
                   std::string CleTexte() override; void AffecterCle(const std::string& texte, int32_t& index) override;)
TVL_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTProfesseurPrincipal, static constexpr int32_t kIndividu = 1, kCodeStructure = 2;
                   TErreurStatut* LierAuParent() override;)
TVL_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTDisciplineProfesseur,
                   static constexpr int32_t kIndividu = 1, kCodeDiscipline = 2, kLibelle = 3, kHeures = 4;
                   TErreurStatut* LierAuParent() override;)
TVL_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTDivision, static constexpr int32_t kCode = 1;
                   void DefinirAssociations(TDbXMLReader& lecteur) const override;)
TVL_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTGroupe, static constexpr int32_t kCode = 1;
                   void DefinirAssociations(TDbXMLReader& lecteur) const override;)
TVL_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTService,
                   static constexpr int32_t kMatiere = 1, kModCours = 2, kStructure = 3, kEstGroupe = 4, kHeure = 5;
                   void DefinirAssociations(TDbXMLReader& lecteur) const override; TErreurStatut* LierAuParent() override;)
TVL_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTEnseignant, static constexpr int32_t kService = 1, kIndividu = 3, kHeuresAgent = 4;
                   void DefinirIndex(TTable& table) const override; TErreurStatut* LierAuParent() override;)
TVL_ARTICLE_STSWEB(TArticleDbStsWebSTSEDTDivisionAppartenance, static constexpr int32_t kDivision = 1, kGroupe = 2;
                   TErreurStatut* Convertir(int32_t colonne, const std::string& texte) override;
                   TErreurStatut* LierAuParent() override;)

// The one file kind: root "STS_EDT".
class TFichierXMLStsWeb : public TFichierXML {
public:
    TFichierXMLStsWeb();
    void DefinirAssociations(TDbXMLReader& lecteur) const override;
};

// The walk of every staff-extract table (that of the pupils extract: each article's transfer in
// the order of creation, warnings gathered into the table's summary).
class TTableDbXMLStsWeb : public TTableDbXMLSconet {
    TVL_CLASSE(TTableDbXMLStsWeb)
public:
    TTableDbXMLStsWeb(ClasseRef classeArticle, TBase* base) : TTableDbXMLSconet(classeArticle, base) {}
};

class TBaseDbXMLStsWeb : public TBaseDbXML {
    TVL_CLASSE(TBaseDbXMLStsWeb)
public:
    void DefinirFichiers(std::vector<std::function<std::unique_ptr<TFichierXML>()>>& classes) override;
    void DefinirTables(std::vector<TDefinitionTable>& definitions) override;
    void LireDossier(std::string& dossier) override;
    void EcrireDossier(const std::string& dossier) override;
    // The file chosen (ChoisirFichierExtrait), its root is checked before anything is read: another
    // root is refused by its name, and the reading then gives that refusal.
    bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string& dossier) final;
    TErreurStatut* LireFichiers(bool& abandon) override;
    virtual bool ChoisirFichierExtrait(std::vector<std::unique_ptr<TFichierXML>>& /*fichiers*/, const std::string& /*dossier*/) {
        return true;
    }

private:
    std::unique_ptr<TErreurStatut> refusRacine_;
};

// The classes of the staging tables, in the order of the tables and of their transfer.
std::vector<ClasseRef> ClassesStsWeb();

void InitialiserArticlesStsWeb();

} // namespace tvl
