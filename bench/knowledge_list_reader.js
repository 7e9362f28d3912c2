// The yardstick of bench_knowledge_list: the same pages of a folder read as
// a browser-based client reads them, in plain JavaScript under Node.
//
//   node bench/knowledge_list_reader.js <pages file> <parse|records> [seconds]
//
// The pages file holds one answer per line. "parse" gives each to
// JSON.parse; "records" also turns each item into a typed record (its dates
// as Date objects, its owner, tags and permissions as records of their own)
// and appends them, page by page, to the folder's list, with the row a list
// view shows for each. Prints one line: items=<n> seconds_per_pass=<median>.

'use strict';

const fs = require('fs');

const [file, mode = 'parse', secondsArg = '2'] = process.argv.slice(2);
const pages = fs.readFileSync(file, 'utf8').split('\n').filter((line) => line.length > 0);
const budget = Number(secondsArg) * 1000;

class Owner {
    constructor(json) {
        this.id = json.id;
        this.name = json.name;
        this.email = json.email;
        this.avatar = json.avatar ?? null;
    }
}

class Tag {
    constructor(json) {
        this.id = json.id;
        this.name = json.name;
        this.colorCode = json.colorCode;
    }
}

class Permission {
    constructor(json) {
        this.id = json.id;
        this.permissionType = json.permissionType;
        this.entityType = json.entityType;
        this.entityId = json.entityId;
    }
}

const dateOf = (text) => (typeof text === 'string' ? new Date(text) : null);

class KnowledgeItem {
    constructor(json) {
        this.id = json.id;
        this.orgId = json.orgId;
        this.folderId = json.folderId ?? null;
        this.originalFilename = json.originalFilename;
        this.description = json.description ?? null;
        this.mimeType = json.mimeType;
        this.fileSize = json.fileSize ?? null;
        this.storagePath = json.storagePath;
        this.status = json.status;
        this.createdAt = dateOf(json.createdAt);
        this.updatedAt = dateOf(json.updatedAt);
        this.deletedAt = dateOf(json.deletedAt);
        this.createdBy = json.createdBy;
        this.ownerId = json.ownerId ?? null;
        this.sourceType = json.sourceType;
        this.level = json.level ?? null;
        this.sourceCreatedAt = dateOf(json.sourceCreatedAt);
        this.path = json.path ?? null;
        this.documentId = json.documentId;
        const document = json.document;
        this.document = document ? {
            description: document.description ?? null,
            documentPermissions: (document.documentPermissions || []).map((p) => new Permission(p)),
            memo: document.memo ?? null,
        } : null;
        this.owner = new Owner(json.owner);
        this.tags = (json.tags || []).map((t) => new Tag(t));
        this.isKnowledgeShared = json.isKnowledgeShared === true;
        this.canDelete = json.canDelete === true;
        this.ragFlag = json.ragFlag === true;
        this.reviewStatus = json.reviewStatus ?? null;
    }
}

// One pass: every page parsed (and, for "records", read into the folder's
// list and its rows); the number of items read.
function readOnce(withRecords) {
    let items = 0;
    const folder = [];
    const rows = [];
    for (const page of pages) {
        const answer = JSON.parse(page);
        if (!withRecords) {
            items += answer.data.length;
            continue;
        }
        for (const json of answer.data) {
            const item = new KnowledgeItem(json);
            folder.push(item);
            rows.push({id: item.id, name: item.originalFilename, isFolder: item.mimeType === 'folder', item});
        }
        items = folder.length;
    }
    return items;
}

const withRecords = mode === 'records';
for (let i = 0; i < 3; ++i)
    readOnce(withRecords);
const passes = [];
let items = 0;
const started = Date.now();
while (Date.now() - started < budget || passes.length < 5) {
    const from = process.hrtime.bigint();
    items = readOnce(withRecords);
    passes.push(Number(process.hrtime.bigint() - from) / 1e9);
}
passes.sort((a, b) => a - b);
console.log(`items=${items} seconds_per_pass=${passes[Math.floor(passes.length / 2)]}`);
