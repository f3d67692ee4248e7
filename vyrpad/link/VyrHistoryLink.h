#pragma once

namespace vyr
{
class CDiffRecord;
class CFaultRecord3;
class CRestraintRecord;
class CVyrCounter;
class CVyrFaultRecord;
class CVyrOperationRecord;

// The relay calls of the history uploads: each reads one record and answers 1 (done) or 0 (failed), as the
// protocol proxy's calls of the same names do. KeepPortOpen brackets a batch of uploads.
class IVyrHistoryLink
{
public:
    virtual ~IVyrHistoryLink() = default;

    virtual void KeepPortOpen(bool bKeep) = 0;
    virtual int GetDiffRec(CDiffRecord* pRecord) = 0;
    virtual int GetVyrFaultRec(CVyrFaultRecord* pRecord) = 0;
    virtual int GetFaultRec3(CFaultRecord3* pRecord) = 0;
    virtual int GetRestRec(CRestraintRecord* pRecord) = 0;
    virtual int GetVyrOperRec(CVyrOperationRecord* pRecord) = 0;
    virtual int GetVyrCount(CVyrCounter* pRecord) = 0;
};
} // namespace vyr
