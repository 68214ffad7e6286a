// RbStructure: the building: the stories, the axis-node map of every plan node, the section records
// that members refer to, the support reactions, the options, and the host's notification sink.
// The containers are public: the host and the import use them directly.
#pragma once

#include "import/CSupportReactionStore.h"
#include "model/kit/CMyArray.h"
#include "model/kit/COptions.h"
#include "model/structure/CNotification.h"
#include "model/structure/CSectionRecord.h"
#include "model/structure/RbAxisNodeMap.h"

class RbStructure
{
public:
    RbStructure();
    RbStructure(const RbStructure&) = delete;
    RbStructure& operator=(const RbStructure&) = delete;
    // Deletes the options and every section record; never the notification.
    virtual ~RbStructure();

    // The host's sink; null means no reports. Not owned.
    void setNotification(CNotification* notification) { m_pNotification = notification; }
    CNotification* getNotification() const { return m_pNotification; }

    COptions* GetOptions() const { return m_pOptions; }

    CNotification* m_pNotification;
    RbAxisNodeMap m_mapAxisNode;
    // Owning; the high 16 bits of a member's size word index it.
    CMyArray<CSectionRecord*, CSectionRecord*> m_arSections;
    CSupportReactionStore m_supportReactions;

protected:
    COptions* m_pOptions;   // owned
};
