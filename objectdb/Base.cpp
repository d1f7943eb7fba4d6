#include "objectdb/Base.h"

#include "objectdb/Article.h"
#include "objectdb/Referentiel.h"
#include "platform/xml/XmlDocument.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TBase, TObjetInterfacable, &CreerInstance<TBase>)

TBase::TBase() { TReferentiel::EnregistrerBase(this); }

TBase::~TBase() {
    TReferentiel::DesenregistrerBase(this);
    // Les colonnes calculées se désabonnent des tables encore vivantes : les tables partent d'abord
    // de la liste du référentiel, toutes ensemble.
    std::vector<TTable*> tables;
    tables.swap(Tables);
    for (TTable* t : tables) TReferentiel::DesenregistrerTable(t);
    for (TTable* t : tables) delete t;
}

TErreur* TBase::CreerTable(ClasseRef classeArticle, TTable** sortie) {
    TTable* t = nullptr;
    if (TErreur* e = NouvelleTable(classeArticle, t)) {
        auto* racine = new TErreur("TBase.CreerTable");
        racine->AjouterFils(e);
        return racine;
    }
    Tables.push_back(t);
    if (sortie) *sortie = t;
    return nullptr;
}

TErreur* TBase::NouvelleTable(ClasseRef classeArticle, TTable*& table) {
    return TTable::Creer(classeArticle, this, table);
}

TTable* TBase::TableDeClasse(ClasseRef classe) const {
    TTable* trouvee = nullptr;
    for (TTable* t : Tables)
        if (t->ClasseArticle == classe) {
            if (trouvee) return nullptr;
            trouvee = t;
        }
    return trouvee;
}

std::vector<TTable*> TBase::TablesDeClasse(ClasseRef classe) const {
    std::vector<TTable*> r;
    for (TTable* t : Tables)
        if (t->ClasseArticle == classe) r.push_back(t);
    if (!r.empty()) return r;
    // Les sous-classes les plus proches qui ont une table.
    size_t meilleure = SIZE_MAX;
    for (TTable* t : Tables) {
        size_t d = 0;
        ClasseRef c = t->ClasseArticle;
        while (c && c != classe) {
            c = c->parent;
            ++d;
        }
        if (!c) continue;
        if (d < meilleure) {
            meilleure = d;
            r.clear();
        }
        if (d == meilleure) r.push_back(t);
    }
    return r;
}

std::unique_ptr<TBase> TBase::Dupliquer() const {
    auto copie = std::make_unique<TBase>();
    // Les tables cibles existent toutes avant que les références n'y soient recherchées.
    for (TTable* t : Tables) copie->Tables.push_back(TTable::CreerVierge(t->ClasseArticle, copie.get()));
    for (size_t i = 0; i < Tables.size(); ++i) copie->Tables[i]->CopierStructure(*Tables[i], const_cast<TBase*>(this));
    return copie;
}

TErreur* TBase::Verifier() {
    TErreur* erreur = nullptr;
    for (TTable* t : Tables) {
        TErreur* e = nullptr;
        t->Verifier(0, e);
        AjouterCause(erreur, "TBase.Verifier", e);
    }
    return erreur;
}

void TBase::EcrireXML(XmlElement& parent, int mode) {
    if (mode == 0) {
        TReferentiel::EcrireXML(parent, this);
        return;
    }
    XmlElement e = parent.AddChild("base");
    e.SetAttribute("classe", ClassType()->nom);
    for (TTable* t : Tables) t->EcrireXML(e, mode);
}

void TBase::ExporterXML(XmlDocument& document, int mode) {
    XmlElement racine = document.Root("export");
    EcrireXML(racine, mode);
}

} // namespace tvl
