/*
 * Keeps a database and its tables in step with the global TReferentiel: the constructor registers
 * the base, the destructor withdraws it, and lookups, copies and XML output go through that
 * registry. Ownership lies in the Tables vector, filled by CreerTable from what the virtual
 * NouvelleTable builds. Errors come back as TErreur trees, null meaning success.
 */
#include "objectdb/Base.h"

#include "objectdb/Article.h"
#include "objectdb/Referentiel.h"
#include "platform/xml/XmlDocument.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TBase, TObjetInterfacable, &CreerInstance<TBase>)

TBase::TBase() { TReferentiel::EnregistrerBase(this); }

TBase::~TBase() {
    TReferentiel::DesenregistrerBase(this);
    TReferentiel::SupprimerTablesDeBase(this);
    // Ce que l'arbre n'a pas pris (une seconde table d'une même classe) part aussi ; les colonnes
    // calculées se désabonnent des tables encore vivantes : elles quittent la liste d'abord.
    std::vector<TTable*> tables;
    // The member is already empty while the tables are destroyed, so nothing reached from their
    // destructors can find a deleted pointer in Tables.
    tables.swap(Tables);
    for (TTable* t : tables) TReferentiel::DesenregistrerTable(t);
    for (TTable* t : tables) delete t;
}

TErreur* TBase::CreerTable(ClasseRef classeArticle, TTable** sortie) {
    TTable* t = nullptr;
    // On failure neither Tables nor sortie is touched, and the cause becomes a child of the
    // returned error.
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
    const std::vector<TTable*> tables = TablesDeClasse(classe);
    return tables.size() == 1 ? tables.front() : nullptr;
}

std::vector<TTable*> TBase::TablesDeClasse(ClasseRef classe) const {
    std::vector<TTable*> r;
    // Les tables d'une base sont des tables indexées.
    for (TCustomTable* t : TReferentiel::TablesDeClasse(classe, this)) r.push_back(static_cast<TTable*>(t));
    return r;
}

std::unique_ptr<TBase> TBase::Dupliquer() const {
    // The constructor registers the copy before DupliquerBase fills it. The result is a plain
    // TBase even when called on a derived class.
    auto copie = std::make_unique<TBase>();
    TReferentiel::DupliquerBase(const_cast<TBase*>(this), copie.get());
    return copie;
}

std::string TBase::TexteDeTrace() const {
    return std::string(ClassName()) + " contenant " + std::to_string(TReferentiel::NombreTables(this)) + " tables(s)";
}

TErreur* TBase::Verifier() {
    TErreur* erreur = nullptr;
    for (TTable* t : Tables) {
        TErreur* e = nullptr;
        // A failing table does not stop the loop, so each table gets checked.
        t->Verifier(0, e);
        AjouterCause(erreur, "TBase.Verifier", e);
    }
    return erreur;
}

void TBase::EcrireXML(XmlElement& parent, int mode) {
    // Mode 0 writes straight under parent, without the "base" element that the other modes open.
    if (mode == 0) {
        TReferentiel::EcrireXML(parent, this);
        return;
    }
    XmlElement e = parent.AddChild("base");
    e.SetAttribute("classe", ClassType()->nom);
    TReferentiel::TraiterTables(
        [&](TCustomTable* t) {
            t->EcrireXML(e, mode);
            return false;
        },
        this);
}

void TBase::ExporterXML(XmlDocument& document, int mode) {
    XmlElement racine = document.Root("export");
    EcrireXML(racine, mode);
}

} // namespace tvl
